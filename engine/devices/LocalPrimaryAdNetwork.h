#pragma once
#include "engine/devices/CallbackDelivery.h"
#include "engine/devices/PrimaryAdNetwork.h"

#include <set>
#include <vector>

namespace engine {

// Ads that a test makes ready or not, watched to the end or aborted. Initialisation and load
// answers go through `delivery`, rewards through `rewardDelivery` (another thread on request).
class LocalPrimaryAdNetwork : public PrimaryAdNetwork {
public:
    void Initialize(std::function<void()> done) override;
    void LoadRewardedAd(std::string_view adUnitId, std::function<void(AdId ad, std::string error)> answer) override;
    bool CanShow(AdId ad) const override { return showable.count(ad) != 0; }
    void Show(AdId ad, std::function<void(const Reward& reward)> onReward) override;

    bool ready = true;       // loads bring an ad
    bool completes = true;   // a shown ad is watched to the end
    Reward reward{"Reward", 1};
    CallbackDelivery delivery;
    CallbackDelivery rewardDelivery;

    int initializeCalls = 0;
    std::vector<std::string> loads;  // ad unit ids, in order
    std::vector<AdId> shown;

private:
    std::set<AdId> showable;
    AdId nextAd = 1;
};

}  // namespace engine
