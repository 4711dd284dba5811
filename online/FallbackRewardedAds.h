#pragma once
#include "engine/Component.h"
#include "engine/devices/FallbackAdNetwork.h"
#include "online/AdsManager.h"

#include <map>
#include <string>

// The adapter of the fallback ad network: placements by name.
class FallbackRewardedAds : public engine::Component {
public:
    using AdsReward = AdsManager::AdsReward;

    void Start() override;

    static const char* Placement(AdsReward reward);
    void LoadAllAd();
    void ShowRewarded(AdsReward reward, int value);
    bool CheckAdLoaded(const std::string& placement) const;

    // The game's id on the network, a setting of the game's network account.
    std::string gameId = "runslash-local";
    bool testMode = false;
    AdsReward reward = AdsReward::NONE;
    int value = 0;
    std::string adId;
    std::map<std::string, bool> adsLoad;
    std::map<std::string, int> adsLoadState;

private:
    void LoadPlacement(const std::string& placement);
    void ReloadForShow(const std::string& placement);
    void NotReady();
    engine::FallbackAdNetwork::ShowListener MakeShowListener();
    void OnShowComplete(const std::string& placement, engine::FallbackAdNetwork::Completion state);

    engine::FallbackAdNetwork* network = nullptr;
};
