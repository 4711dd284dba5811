#pragma once
#include "engine/Component.h"
#include "engine/devices/PrimaryAdNetwork.h"
#include "online/AdsManager.h"

#include <array>
#include <string>

// The adapter of the primary ad network: one loaded ad per reward kind.
class PrimaryRewardedAds : public engine::Component {
public:
    static constexpr int kKinds = 9;
    using AdsReward = AdsManager::AdsReward;

    void Start() override;

    // Answers whether an ad was shown; when not, starts loading what is missing.
    bool ShowAd(AdsReward reward, int value);
    void CreateAndLoadRewardedAd();
    bool BoxAdCanShow() const;
    bool HasAd(AdsReward reward) const;

    // The network's ad unit of each kind, in the order STAMINA to StoneDungeon of AdsReward.
    std::array<std::string, kKinds> adUnitIds = {"rewarded-stamina", "rewarded-gold", "rewarded-jewel",
                                                 "rewarded-box", "rewarded-revival", "rewarded-patrol",
                                                 "rewarded-package", "rewarded-gold-dungeon",
                                                 "rewarded-stone-dungeon"};
    int rewardType = 0;
    int rewardAmount = 0;
    bool initFinish = false;
    bool firstCreate = false;
    bool createRewardOn = false;

private:
    static int Slot(AdsReward reward) { return static_cast<int>(reward) - 1; }
    engine::Routine LoadReward();
    void Load(AdsReward reward);
    void OnReward(AdsReward reward, int value, const engine::PrimaryAdNetwork::Reward& earned);

    engine::PrimaryAdNetwork* network = nullptr;
    std::array<engine::PrimaryAdNetwork::AdId, kKinds> ads{};
    std::array<bool, kKinds> loading{};
};
