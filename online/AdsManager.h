#pragma once
#include "engine/Component.h"

#include <functional>

class PrimaryRewardedAds;
class FallbackRewardedAds;

// The one entry for rewarded ads: the primary network first, the fallback network when the primary
// has none ready. Payouts reach the features only through the Dispatcher, on the main thread.
class AdsManager : public engine::Component {
public:
    enum class AdsReward {
        NONE = 0,
        STAMINA = 1,
        GOLD = 2,
        JEWEL = 3,
        RANDOMBOX = 4,
        REVIVAL = 5,
        PATROL = 6,
        PACKAGE = 7,
        GoldDungeon = 8,
        StoneDungeon = 9,
    };
    static const char* RewardName(AdsReward reward);
    // The kind whose name is exactly the text; -1 when none is.
    static int RewardByName(const std::string& name);

    static inline AdsManager* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Loads the ads of both networks; the lobby calls it when it is created.
    void Init();

    void StaminaAd() { Show(AdsReward::STAMINA, 0); }
    void GoldAd() { Show(AdsReward::GOLD, 0); }
    void JewelAd() { Show(AdsReward::JEWEL, 0); }
    void BoxAd(int boxUid) { Show(AdsReward::RANDOMBOX, boxUid); }
    bool RevivalAd() {
        Show(AdsReward::REVIVAL, 0);
        return true;
    }
    void PatrolAD() { Show(AdsReward::PATROL, 0); }
    void PackageAd(int uid) { Show(AdsReward::PACKAGE, uid); }
    bool GoldDungeonAd() {
        Show(AdsReward::GoldDungeon, 0);
        return true;
    }
    bool StoneDungeonAd() {
        Show(AdsReward::StoneDungeon, 0);
        return true;
    }

    void FailShopAds();
    // The reward handler of a kind, on the main thread; value is the box or package uid.
    void GetReward(AdsReward reward, int value);
    // Starts a drain of the dispatcher when one is due; every frame.
    void InvokePending();

    PrimaryRewardedAds* primaryAds = nullptr;
    FallbackRewardedAds* fallbackAds = nullptr;
    bool adsOn = false;
    bool pendingOn = false;

    // The features' payouts, wired by the screens that ask for ads.
    std::function<void(AdsReward reward, int value)> onReward;
    // The stamina ad's payout: one ad refill is taken here, the refill popup grants the stamina.
    std::function<void()> onStaminaReward;
    // The gold (true) or scroll dungeon ad's payout: the lobby starts that dungeon.
    std::function<void(bool gold)> onDungeonReward;
    void GetStaminaReward();
    // The patrol ad's payout: one ad fast patrol is taken here, the fast patrol popup pays.
    std::function<void()> onPatrolReward;
    void GetPatrolReward();
    // The shop hears that its ad failed, or that its blocking layer can go.
    std::function<void()> onShopAdsFail;
    std::function<void()> onShopHideBlock;
    // The revival popup's time scale before it froze the run; restored before a revival pays.
    std::function<void()> onRestoreRevivalTimeScale;
    // The "word_ads_unready" notice on the lobby or the run screen.
    std::function<void()> onAdsUnready;

private:
    void Show(AdsReward reward, int value);
};
