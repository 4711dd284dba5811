#include "events/PostData.h"

#include "engine/Log.h"
#include "online/TimeServer.h"

#include <nlohmann/json.hpp>

namespace {

engine::DateTime DateOr(const nlohmann::json& object, const char* key, bool& ok) {
    if (!object.contains(key)) return engine::DateTime::MinValue();
    const auto& value = object.at(key);
    if (!value.is_string()) {
        ok = false;
        return {};
    }
    const auto date = TimeServer::GetDateTimeByString(value.get<std::string>());
    if (!date) ok = false;
    return date.value_or(engine::DateTime::MinValue());
}

}  // namespace

bool PostData::SetData() {
    if (body_string.empty()) return true;
    const nlohmann::json object = nlohmann::json::parse(body_string, nullptr, false);
    if (!object.is_object()) {
        engine::Log::Error("mail {}: the body does not read", uid);
        return false;
    }
    bool ok = true;
    const engine::DateTime start = DateOr(object, "startDate", ok);
    const engine::DateTime end = DateOr(object, "endDate", ok);
    const auto text = [&](const char* key) {
        const auto it = object.find(key);
        if (it == object.end()) return std::string();
        if (!it->is_string()) ok = false;
        return it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string newBody = text("body");
    const std::string newReward = text("reward");
    int newType = 1;
    if (const auto it = object.find("type"); it != object.end()) {
        if (it->is_number_integer()) {
            newType = it->get<int>();
        } else {
            ok = false;
        }
    }
    if (!ok) {
        engine::Log::Error("mail {}: a field of the body does not read", uid);
        return false;
    }
    type = newType;
    body = newBody;
    reward = newReward;
    startDate = start;
    endDate = end;
    return true;
}
