#include "online/LoginManager.h"

#include "engine/Log.h"
#include "engine/devices/Devices.h"
#include "engine/devices/ReviewPrompt.h"

void LoginManager::ReviewOn() {
    if (reviewInfo == 0) {
        engine::Log::Info("Review info none");
        return;
    }
    engine::Devices::Main().review->LaunchReviewFlow(reviewInfo, [](engine::ReviewPrompt::Error error) {
        if (error != engine::ReviewPrompt::Error::NONE) engine::Log::Info("Review flow failed");
    });
}
