/*
 * Loads one rewarded ad per reward kind, shows it on request and passes what was earned to
 * AdsManager. CreateAndLoadRewardedAd starts LoadReward, which walks the kinds and calls Load for
 * those with neither a usable ad nor a load under way. The network's answers are handed to the
 * main thread before they touch a field, and each checks its handle there, since the component may
 * be gone by then. Slot gives the index that adUnitIds, ads and loading share.
 */
#include "online/PrimaryRewardedAds.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/devices/Devices.h"
#include "online/Dispatcher.h"
#include "run/RevivalPopup.h"

#include <cmath>

namespace {

using AdsReward = AdsManager::AdsReward;

// The order in which loads are requested. It need not match the slots: PATROL stands before
// REVIVAL here and after it in adUnitIds, and Slot finds the right unit either way.
constexpr AdsReward kLoadOrder[] = {AdsReward::STAMINA, AdsReward::GOLD,    AdsReward::JEWEL,
                                    AdsReward::RANDOMBOX, AdsReward::PATROL, AdsReward::REVIVAL,
                                    AdsReward::PACKAGE, AdsReward::GoldDungeon, AdsReward::StoneDungeon};

const char* LoadFailPrefix(AdsReward reward) {
    switch (reward) {
    case AdsReward::PATROL: return "PatrolAd load fail : ";
    case AdsReward::GoldDungeon: return "goldDungeonAd load fail : ";
    case AdsReward::StoneDungeon: return "stoneDungeonAd load fail : ";
    default: return "RewardedAd load fail : ";
    }
}

// Guards Slot, which takes 1 off the kind to index arrays of nine places: a kind of value 0 would
// give index -1.
bool IsKind(AdsReward reward) { return reward >= AdsReward::STAMINA && reward <= AdsReward::StoneDungeon; }

}  // namespace

void PrimaryRewardedAds::Start() {
    initFinish = false;
    firstCreate = false;
    createRewardOn = false;
    loading.fill(false);
    // Borrowed from Devices, which keeps the ownership.
    network = engine::Devices::Main().primaryAds.get();
    const engine::Handle<PrimaryRewardedAds> self(this);
    // The network may finish on a thread of its own.
    network->Initialize([self] {
        engine::MainThreadQueue::Main().Post([self] {
            PrimaryRewardedAds* ads = self.Get();
            if (ads == nullptr) return;
            ads->initFinish = true;
            // Loading starts here only if firstCreate was set while the network was still setting
            // up; Start itself clears it.
            if (ads->firstCreate) ads->CreateAndLoadRewardedAd();
        });
    });
}

// IsKind must come before the array is indexed. An id of 0 means no ad was loaded, and an ad the
// network can no longer show counts as missing too, which lets LoadReward replace it.
bool PrimaryRewardedAds::HasAd(AdsReward reward) const {
    return network != nullptr && IsKind(reward) && ads[Slot(reward)] != 0 && network->CanShow(ads[Slot(reward)]);
}

bool PrimaryRewardedAds::BoxAdCanShow() const { return HasAd(AdsReward::RANDOMBOX); }

bool PrimaryRewardedAds::ShowAd(AdsReward reward, int value) {
    if (!HasAd(reward)) {
        engine::Log::Info(fmt::format("{} ad is not loaded", AdsManager::RewardName(reward)));
        // The new ad comes too late for this call, which still answers false; it serves a later
        // one.
        CreateAndLoadRewardedAd();
        AdsManager* manager = AdsManager::instance;
        if (manager != nullptr) {
            // GOLD and JEWEL report a shop failure, while RANDOMBOX only has the shop's block
            // hidden.
            if (reward == AdsReward::GOLD || reward == AdsReward::JEWEL) manager->FailShopAds();
            if (reward == AdsReward::RANDOMBOX && manager->onShopHideBlock) manager->onShopHideBlock();
        }
        return false;
    }
    // Raised before Show, so it already stands should the network answer at once.
    if (AdsManager::instance != nullptr) AdsManager::instance->adsOn = true;
    const engine::Handle<PrimaryRewardedAds> self(this);
    network->Show(ads[Slot(reward)], [self, reward, value](const engine::PrimaryAdNetwork::Reward& earned) {
        // Off the main thread: nothing here but the hand-over; the fields are written on the main thread.
        Dispatcher::instance().Invoke([self, reward, value, earned] {
            if (PrimaryRewardedAds* ads = self.Get()) ads->OnReward(reward, value, earned);
        });
    });
    return true;
}

// The parameter reward is the kind that was asked for, and earned is what the network names. The
// network's name only decides whether anything was earned; GetReward is given the asked kind and
// value.
void PrimaryRewardedAds::OnReward(AdsReward reward, int value, const engine::PrimaryAdNetwork::Reward& earned) {
    rewardType = AdsManager::RewardByName(earned.type);
    // Rounds to the nearest whole number, where a plain cast would cut: 2.6 becomes 3, not 2.
    rewardAmount = static_cast<int>(std::lround(earned.amount));
    AdsManager* manager = AdsManager::instance;
    if (manager == nullptr) return;
    const bool none = rewardType == static_cast<int>(AdsReward::NONE);
    switch (reward) {
    case AdsReward::GOLD:
    case AdsReward::JEWEL:
    case AdsReward::RANDOMBOX:
        if (none) {
            manager->FailShopAds();
        } else {
            manager->GetReward(reward, value);
        }
        break;
    case AdsReward::REVIVAL:
        if (none) break;
        // The time scale is put back before the reward is given. The callback goes first, and the
        // popup is used only when no callback is set.
        if (manager->onRestoreRevivalTimeScale) {
            manager->onRestoreRevivalTimeScale();
        } else if (RevivalPopup::instance != nullptr) {
            RevivalPopup::instance->SetBeforeTimeScale();
        }
        manager->GetReward(reward, value);
        break;
    default:
        if (!none) manager->GetReward(reward, value);
        break;
    }
}

void PrimaryRewardedAds::CreateAndLoadRewardedAd() {
    // One pass at a time: a call during a running pass is dropped.
    if (createRewardOn || network == nullptr) return;
    createRewardOn = true;
    StartCoroutine(LoadReward());
}

engine::Routine PrimaryRewardedAds::LoadReward() {
    co_await engine::NextFrame();
    for (AdsReward reward : kLoadOrder) {
        if (!loading[Slot(reward)] && !HasAd(reward)) Load(reward);
        // One frame passes after each kind, so the requests do not all fall into the same frame.
        co_await engine::NextFrame();
    }
    // The pass ends when the requests are out, not when they are answered. A new pass may start
    // before that, and the loading flags keep it from asking twice for the same kind.
    createRewardOn = false;
}

void PrimaryRewardedAds::Load(AdsReward reward) {
    // Set before the request goes out, because the answer is what clears it.
    loading[Slot(reward)] = true;
    const engine::Handle<PrimaryRewardedAds> self(this);
    network->LoadRewardedAd(adUnitIds[Slot(reward)], [self, reward](engine::PrimaryAdNetwork::AdId ad, std::string error) {
        engine::MainThreadQueue::Main().Post([self, reward, ad, error = std::move(error)] {
            PrimaryRewardedAds* ads = self.Get();
            if (ads == nullptr) return;
            ads->loading[Slot(reward)] = false;
            // A failed load changes no ad id and is not repeated here; the kind is tried again by
            // the next pass. For STAMINA the failure is not logged.
            if (ad != 0) {
                ads->ads[Slot(reward)] = ad;
            } else if (reward != AdsReward::STAMINA) {
                engine::Log::Error(LoadFailPrefix(reward) + error);
            }
        });
    });
}
