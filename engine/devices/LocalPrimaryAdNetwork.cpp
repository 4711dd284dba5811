/*
 * Numbers each ad it loads, keeps the id in a set while it can be shown and removes it on showing,
 * so a second show of the same id gives no reward.
 */
#include "engine/devices/LocalPrimaryAdNetwork.h"

namespace engine {

void LocalPrimaryAdNetwork::Initialize(std::function<void()> done) {
    ++initializeCalls;
    delivery.Deliver(std::move(done));
}

void LocalPrimaryAdNetwork::LoadRewardedAd(std::string_view adUnitId,
                                           std::function<void(AdId ad, std::string error)> answer) {
    loads.emplace_back(adUnitId);
    // Ids start at 1 and a refused load uses none up: a load, a refused load and another load
    // answer 1, 0 and 2.
    const AdId ad = ready ? nextAd++ : 0;
    if (ad != 0) showable.insert(ad);
    delivery.Deliver([answer = std::move(answer), ad] {
        if (answer) answer(ad, ad != 0 ? std::string() : std::string("No fill"));
    });
}

void LocalPrimaryAdNetwork::Show(AdId ad, std::function<void(const Reward& reward)> onReward) {
    shown.push_back(ad);
    // A shown ad is spent whether or not the player watched it.
    if (showable.erase(ad) == 0 || !completes) return;
    rewardDelivery.Deliver([onReward = std::move(onReward), r = reward] {
        if (onReward) onReward(r);
    });
}

}  // namespace engine
