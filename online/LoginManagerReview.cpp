/*
 * Fetches the platform's review information ahead of time and keeps it in reviewInfo, where zero
 * means none, so that a later rating can launch the review flow with it once.
 */
#include "online/LoginManager.h"

#include "engine/Log.h"
#include "engine/devices/Devices.h"
#include "engine/devices/ReviewPrompt.h"

void LoginManager::SetPlayerReviewReview() {
    engine::Devices::Main().review->RequestReviewInfo([](engine::ReviewPrompt::Error error, int info) {
        if (error != engine::ReviewPrompt::Error::NONE) {
            // A failed fetch returns before the assignment, so reviewInfo keeps whatever value it
            // had.
            engine::Log::Info("review information not fetched: error {}", static_cast<int>(error));
            return;
        }
        reviewInfo = info;
    });
}

void LoginManager::ReviewOn() {
    if (reviewInfo == 0) {
        engine::Log::Info("Review Info null");
        return;
    }
    // Used once: a later rating in this run finds none, even before this flow has answered.
    const int info = reviewInfo;
    reviewInfo = 0;
    engine::Devices::Main().review->LaunchReviewFlow(info, [](engine::ReviewPrompt::Error error) {
        engine::Log::Info("review flow answered: error {}", static_cast<int>(error));
    });
}
