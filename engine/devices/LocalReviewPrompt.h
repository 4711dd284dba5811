#pragma once
#include "engine/devices/CallbackDelivery.h"
#include "engine/devices/ReviewPrompt.h"

#include <vector>

namespace engine {

// Hands out information when available; a flow launched with information it handed out (once)
// succeeds. Answers arrive through `delivery`.
class LocalReviewPrompt : public ReviewPrompt {
public:
    void RequestReviewInfo(std::function<void(Error error, InfoId info)> answer) override;
    void LaunchReviewFlow(InfoId info, std::function<void(Error error)> answer) override;

    bool infoAvailable = true;
    int infoRequests = 0;
    std::vector<InfoId> launched;  // the information of each flow launched
    CallbackDelivery delivery;

private:
    std::vector<InfoId> issued;
    InfoId nextInfo = 1;
};

}  // namespace engine
