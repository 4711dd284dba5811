#pragma once
#include <string_view>

namespace engine {

// The phone system's runtime permissions ("android.permission.POST_NOTIFICATIONS").
class NotificationPermission {
public:
    virtual ~NotificationPermission() = default;
    virtual bool HasPermission(std::string_view permission) const = 0;
    // Shows the system's dialog; its answer is only seen through HasPermission afterwards.
    virtual void RequestPermission(std::string_view permission) = 0;
};

}  // namespace engine
