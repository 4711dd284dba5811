#pragma once
#include "engine/devices/NotificationScheduler.h"

#include <vector>

namespace engine {

// Shows nothing; keeps what is pending and everything ever scheduled.
class LocalNotificationScheduler : public NotificationScheduler {
public:
    void Schedule(const Notification& notification) override {
        pending.push_back(notification);
        scheduled.push_back(notification);
    }
    void CancelAll() override {
        pending.clear();
        ++cancelAllCount;
    }

    std::vector<Notification> pending;
    std::vector<Notification> scheduled;
    int cancelAllCount = 0;
};

}  // namespace engine
