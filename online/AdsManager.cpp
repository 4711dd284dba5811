/*
 * Takes a feature's request for a rewarded ad to a network and brings the payout back to the
 * feature. Show hands the request to the fallback when the primary is absent or its ShowAd returns
 * false. GetReward then does the bookkeeping of the kind and calls the callbacks the screens have
 * set. Separately, Update starts the dispatcher's drains, with pendingOn keeping a second one from
 * starting beside the first.
 */
#include "online/AdsManager.h"

#include "engine/Log.h"
#include "engine/SingleInstance.h"
#include "online/Dispatcher.h"
#include "online/FallbackRewardedAds.h"
#include "online/LoginManager.h"
#include "online/PrimaryRewardedAds.h"
#include "profile/Player.h"
#include "run/GameManager.h"

#include <string>

namespace {

// Indexed by the value of AdsReward, so the order must follow the enum, and a new kind also needs
// the bound of 10 raised in both lookups. The mixed upper and lower case matters, as RewardByName
// compares exactly.
constexpr const char* kRewardNames[] = {"NONE",   "STAMINA", "GOLD",        "JEWEL",       "RANDOMBOX",
                                        "REVIVAL", "PATROL", "PACKAGE", "GoldDungeon", "StoneDungeon"};

}  // namespace

const char* AdsManager::RewardName(AdsReward reward) {
    const int i = static_cast<int>(reward);
    return i >= 0 && i < 10 ? kRewardNames[i] : "";
}

int AdsManager::RewardByName(const std::string& name) {
    for (int i = 0; i < 10; ++i) {
        if (name == kRewardNames[i]) return i;
    }
    return -1;
}

void AdsManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    adsOn = false;
    pendingOn = false;
}

void AdsManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

void AdsManager::Update() { InvokePending(); }

void AdsManager::InvokePending() {
    Dispatcher& dispatcher = Dispatcher::instance();
    if (pendingOn || !dispatcher.HasPending()) return;
    // Raised before the coroutine starts, so the next frame's Update does not start another; the
    // flag is handed to the drain along with the delay.
    pendingOn = true;
    StartCoroutine(dispatcher.DelayedInvokePending(0.1f, pendingOn));
}

void AdsManager::Init() {
    if (primaryAds != nullptr) {
        if (primaryAds->initFinish) {
            primaryAds->CreateAndLoadRewardedAd();
        } else {
            // The network is not initialized yet, so the wish to load is left with it as a flag
            // instead of loading now.
            primaryAds->firstCreate = true;
        }
    }
    if (fallbackAds != nullptr) fallbackAds->LoadAllAd();
}

void AdsManager::Show(AdsReward reward, int value) {
    if (primaryAds != nullptr && primaryAds->ShowAd(reward, value)) return;
    if (fallbackAds != nullptr) fallbackAds->ShowRewarded(reward, value);
}

void AdsManager::FailShopAds() {
    adsOn = false;
    engine::Log::Info("FailShopAds");
    if (onShopAdsFail) onShopAdsFail();
}

// adsOn is cleared first, so the handlers already see the ad as over. Kinds with their own
// callback, such as STAMINA, reach onReward as well, so a listener there must not pay them a
// second time.
void AdsManager::GetReward(AdsReward reward, int value) {
    adsOn = false;
    if (reward == AdsReward::REVIVAL && GameManager::instance != nullptr) GameManager::instance->PopupRevivalSuccess();
    if (reward == AdsReward::STAMINA) GetStaminaReward();
    if (reward == AdsReward::PATROL) GetPatrolReward();
    if ((reward == AdsReward::GoldDungeon || reward == AdsReward::StoneDungeon) && onDungeonReward) {
        onDungeonReward(reward == AdsReward::GoldDungeon);
    }
    if (onReward) onReward(reward, value);
}

void AdsManager::GetPatrolReward() {
    if (LoginManager::player != nullptr) LoginManager::player->UseFastPatrolAdsCount();
    if (onPatrolReward) onPatrolReward();
}

void AdsManager::GetStaminaReward() {
    if (LoginManager::player != nullptr) LoginManager::player->UseBuyStaminaAdsCount();
    if (onStaminaReward) onStaminaReward();
}
