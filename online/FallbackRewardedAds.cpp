/*
 * Loads rewarded ads by placement name, shows one for a requested reward and queues that reward's
 * payout when the show completes. Load answers hop to the main thread and set adsLoad, which
 * ShowRewarded consults; a miss asks for a load and reports the ad as not ready. The requested
 * kind, argument and placement wait in reward, value and adId until OnShowComplete takes them.
 * Start has to run first: until it has set the network, loads do nothing and shows are refused.
 */
#include "online/FallbackRewardedAds.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Time.h"
#include "engine/devices/Devices.h"
#include "online/Dispatcher.h"
#include "run/RevivalPopup.h"

namespace {

using AdsReward = AdsManager::AdsReward;
using Network = engine::FallbackAdNetwork;

constexpr const char* kAllPlacements[] = {"Package", "DailyJewel", "DailyBox", "DailyGold",
                                          "Stamina", "FastPatrol", "Revival"};

// The network's listeners may run on its own threads: their work moves to the main thread.
template <typename F>
void OnMain(engine::Handle<FallbackRewardedAds> self, F work) {
    // The handle is resolved when the queued work runs, not when the listener fires, so an answer
    // that comes after the component is gone is dropped.
    engine::MainThreadQueue::Main().Post([self, work = std::move(work)]() mutable {
        if (FallbackRewardedAds* ads = self.Get()) work(*ads);
    });
}

}  // namespace

const char* FallbackRewardedAds::Placement(AdsReward reward) {
    switch (reward) {
    case AdsReward::STAMINA: return "Stamina";
    case AdsReward::GOLD: return "DailyGold";
    case AdsReward::JEWEL: return "DailyJewel";
    case AdsReward::RANDOMBOX: return "DailyBox";
    case AdsReward::REVIVAL: return "Revival";
    case AdsReward::PATROL: return "FastPatrol";
    case AdsReward::PACKAGE: return "Package";
    // The two dungeon rewards share placements with other kinds, so the entry "Revival" in adsLoad
    // answers for both REVIVAL and GoldDungeon. What gets paid follows from the kept kind, never
    // from the placement name.
    case AdsReward::GoldDungeon: return "Revival";
    case AdsReward::StoneDungeon: return "DailyGold";
    default: return "";
    }
}

void FallbackRewardedAds::Start() {
    network = engine::Devices::Main().fallbackAds.get();
    adsLoad.clear();
    adsLoadState.clear();
    reward = AdsReward::NONE;
    value = 0;
    Network::InitListener listener;
    listener.onComplete = [] { engine::Log::Info("Init Success"); };
    listener.onFailed = [](Network::InitError error, std::string message) {
        engine::Log::Info(fmt::format("Init Failed: [{}]: {}", static_cast<int>(error), message));
    };
    network->Initialize(gameId, testMode, std::move(listener));
}

void FallbackRewardedAds::LoadAllAd() {
    for (const char* placement : kAllPlacements) adsLoadState[placement] = 1;
    for (const char* placement : kAllPlacements) LoadPlacement(placement);
}

bool FallbackRewardedAds::CheckAdLoaded(const std::string& placement) const {
    const auto it = adsLoad.find(placement);
    // A placement that has not answered yet counts as not loaded, just like one whose load failed.
    return it != adsLoad.end() && it->second;
}

void FallbackRewardedAds::LoadPlacement(const std::string& placement) {
    if (network == nullptr) return;
    const engine::Handle<FallbackRewardedAds> self(this);
    Network::LoadListener listener;
    listener.onLoaded = [self](std::string loaded) {
        OnMain(self, [loaded](FallbackRewardedAds& ads) {
            engine::Log::Info("Load Success: " + loaded);
            ads.adsLoadState[loaded] = 1;
            ads.adsLoad[loaded] = true;
        });
    };
    listener.onFailed = [self](std::string failed, Network::LoadError error, std::string message) {
        OnMain(self, [failed, error, message](FallbackRewardedAds& ads) {
            engine::Log::Info(fmt::format("Load Failed: [{}:{}] {}", static_cast<int>(error), failed, message));
            ads.adsLoadState[failed] = 1;
            ads.adsLoad[failed] = false;
        });
    };
    network->Load(placement, std::move(listener));
}

void FallbackRewardedAds::ReloadForShow(const std::string& placement) {
    const auto it = adsLoadState.find(placement);
    // No entry or a 1 lets a request go out; 2 marks one sent from here. Repeated requests for an
    // unready ad therefore do not stack up loads, and the load listener's answer, good or bad,
    // sets the state back to 1.
    if (it == adsLoadState.end() || it->second == 1) {
        adsLoadState[placement] = 2;
        LoadPlacement(placement);
    }
}

void FallbackRewardedAds::NotReady() {
    if (AdsManager::instance != nullptr && AdsManager::instance->onAdsUnready) AdsManager::instance->onAdsUnready();
}

void FallbackRewardedAds::ShowRewarded(AdsReward kind, int argument) {
    engine::Log::Info(fmt::format("ShowRewarded {}", AdsManager::RewardName(kind)));
    // Checked before reward, value and adId are written, so a request refused here leaves the kept
    // ones as they were.
    if (network == nullptr || !network->IsInitialized()) {
        NotReady();
        engine::Log::Info("AD FAIL");
        return;
    }
    // The show listener hands back only the placement, so the kind and its argument are kept here
    // for the payout. STAMINA with 3, for example, leaves reward STAMINA, value 3 and adId
    // "Stamina".
    reward = kind;
    value = argument;
    adId = Placement(kind);
    if (CheckAdLoaded(adId)) {
        if (AdsManager::instance != nullptr) AdsManager::instance->adsOn = true;
        network->Show(adId, MakeShowListener());
        return;
    }
    ReloadForShow(adId);
    NotReady();
    engine::Log::Info("AD FAIL");
    if (kind == AdsReward::GOLD || kind == AdsReward::JEWEL || kind == AdsReward::RANDOMBOX) {
        if (AdsManager::instance != nullptr && AdsManager::instance->onShopHideBlock) {
            AdsManager::instance->onShopHideBlock();
        }
    }
}

Network::ShowListener FallbackRewardedAds::MakeShowListener() {
    const engine::Handle<FallbackRewardedAds> self(this);
    Network::ShowListener listener;
    listener.onFailure = [self](std::string placement, Network::ShowError error, std::string message) {
        OnMain(self, [placement, error, message](FallbackRewardedAds& ads) {
            engine::Log::Info(fmt::format("Show failed: [{}] {}", static_cast<int>(error), message));
            ads.NotReady();
            // Other show errors ask for no new load; a NOT_READY one goes through the same state
            // check as a miss in ShowRewarded.
            if (error == Network::ShowError::NOT_READY) ads.ReloadForShow(placement);
        });
    };
    // Start and click only log and touch no component state, so they need neither the handle nor
    // the hop to the main thread.
    listener.onStart = [](std::string placement) { engine::Log::Info("Show start: " + placement); };
    listener.onClick = [](std::string placement) { engine::Log::Info("Show click: " + placement); };
    listener.onComplete = [self](std::string placement, Network::Completion state) {
        OnMain(self, [placement, state](FallbackRewardedAds& ads) { ads.OnShowComplete(placement, state); });
    };
    return listener;
}

void FallbackRewardedAds::OnShowComplete(const std::string& placement, Network::Completion state) {
    engine::Log::Info(fmt::format("Show complete: [{}] {}", static_cast<int>(state), placement));
    // Both the placement and the state must match. A show that ends in another state pays nothing
    // and leaves the kept request in place.
    if (placement != adId || state != Network::Completion::COMPLETED) return;
    const AdsReward kind = reward;
    const int argument = value;
    // Taken now, so that a second completion of the same show pays nothing.
    reward = AdsReward::NONE;
    value = 0;
    adId.clear();
    // The check leans on the enum's order: a new reward kind placed outside STAMINA to
    // StoneDungeon would be dropped here without a payout.
    if (kind < AdsReward::STAMINA || kind > AdsReward::StoneDungeon) return;
    engine::Log::Info("Rewarded ad completed");
    // The payout runs only when the dispatcher's list is drained, so it carries copies of the kind
    // and argument, the fields being cleared by now, and looks the manager up at that later time.
    Dispatcher::instance().Invoke([kind, argument] {
        AdsManager* manager = AdsManager::instance;
        if (manager == nullptr) return;
        if (kind == AdsReward::REVIVAL) {
            if (RevivalPopup::instance != nullptr) {
                RevivalPopup::instance->SetBeforeTimeScale();
            } else {
                // With no popup left to restore the time scale, it goes straight to 1, so that a
                // scale of 0 does not outlast the revival.
                engine::Time::SetTimeScale(1.0f);
            }
        }
        manager->GetReward(kind, argument);
    });
}
