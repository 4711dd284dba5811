#pragma once
#include "engine/devices/NotificationPermission.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// Nothing granted at first; a request grants when the test says the player would accept.
class LocalNotificationPermission : public NotificationPermission {
public:
    bool HasPermission(std::string_view permission) const override {
        return granted.find(permission) != granted.end();
    }
    void RequestPermission(std::string_view permission) override {
        requests.emplace_back(permission);
        if (grantOnRequest) granted.emplace(permission);
    }

    std::set<std::string, std::less<>> granted;
    bool grantOnRequest = true;
    std::vector<std::string> requests;
};

}  // namespace engine
