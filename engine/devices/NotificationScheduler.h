#pragma once
#include "engine/Math.h"

#include <string>

namespace engine {

// The device's local notifications, shown by the system while the game is closed.
class NotificationScheduler {
public:
    enum class SmallIcon { BELL, CLOCK };
    struct Notification {
        std::string title;
        std::string text;
        double delaySeconds = 0;
        Color smallIconColor;
        SmallIcon smallIcon = SmallIcon::BELL;
    };

    virtual ~NotificationScheduler() = default;
    virtual void Schedule(const Notification& notification) = 0;
    // Every pending one.
    virtual void CancelAll() = 0;
};

}  // namespace engine
