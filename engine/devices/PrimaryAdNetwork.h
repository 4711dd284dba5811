#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The primary rewarded-video network: ads are loaded one by one for an ad unit, and a loaded
// ad shows once. Answers, the reward included, may arrive on the network's own threads.
class PrimaryAdNetwork {
public:
    using AdId = int;  // 0: no ad
    struct Reward {
        std::string type;
        double amount = 0;
    };

    virtual ~PrimaryAdNetwork() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    // Answers the loaded ad, or no ad and the load error.
    virtual void LoadRewardedAd(std::string_view adUnitId, std::function<void(AdId ad, std::string error)> answer) = 0;
    virtual bool CanShow(AdId ad) const = 0;
    // The reward comes only when the player watched to the end.
    virtual void Show(AdId ad, std::function<void(const Reward& reward)> onReward) = 0;
};

}  // namespace engine
