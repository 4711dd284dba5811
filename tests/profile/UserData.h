#pragma once
#include "backend/Client.h"
#include "backend/Types.h"
#include "engine/Application.h"

#include <map>
#include <string>

namespace profiletest {

// Every key of the signed-in account's server copy with its text, read as the game reads it.
inline std::map<std::string, std::string> ReadUserData(backend::Client& client, engine::Application& app) {
    std::map<std::string, std::string> data;
    client.GetUserData({}, [&](const backend::UserDataResult& r) {
        for (const auto& [key, record] : r.data) data[key] = record.value;
    }, {});
    app.RunFrames(2);
    return data;
}

}  // namespace profiletest
