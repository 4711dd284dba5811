#pragma once
#include "tests/lobby/LobbyFixture.h"

#include "online/TimeServer.h"

#include <string>
#include <vector>

namespace eventtest {

// One cycle row's text: uid, name, type, index, reward, start, end.
inline std::string Row(int uid, int type, engine::DateTime start, engine::DateTime end, int reward = 1) {
    return std::to_string(uid) + "/1/" + std::to_string(type) + "/1/" + std::to_string(reward) + "/" +
           TimeServer::GetDateTimeString(start) + "/" + TimeServer::GetDateTimeString(end);
}

inline std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::string::size_type from = 0;
    for (auto at = text.find('/'); at != std::string::npos; at = text.find('/', from)) {
        fields.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    fields.push_back(text.substr(from));
    return fields;
}

// The server's event cycle as the title data gives it; the switch reads it at its start.
inline void SetCycle(const std::string& text) { LoginManager::cycleEventScheduleArray = Fields(text); }

inline void ClearCycle() {
    LoginManager::cycleEventScheduleArray.clear();
    LoginManager::eventCycleList.clear();
    LoginManager::nowEventCycle = nullptr;
}

}  // namespace eventtest
