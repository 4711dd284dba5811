#pragma once
#include "lobby/LobbyPanel.h"
#include "shop/ConfirmPurchaseData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace backend {
struct CatalogItem;
}
namespace engine {
class UILabel;
class UIPanel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class EquipmentData;
class SeasonPassBuyPopup;
class SeasonPassItemData;
class SeasonPassItemObj;
class SeasonPassLevelLineBG;
class SeasonPassLevelObj;
class TextPopup;
class Timer;

// The season pass panel: the season's reward catalog from the back end laid out on a free and a
// charged track above a strip of level markers, the reached-levels gauge, the season's title,
// period and countdown, the jewel level-up, the reward claims and the pass purchase.
class SeasonPassUI : public LobbyPanel {
public:
    // One level is this wide on the tracks and the strip.
    static constexpr int kLevelWidth = 300;

    void Awake() override;
    void Init() override;
    void UIOn() override;
    void UIOff() override;
    // A reward can be claimed now; false before the catalog has loaded.
    bool CheckRedDot() override;

    // ---- Catalog ----
    void RequestCatalog();
    void SetSeasonPassCatalog(const std::vector<backend::CatalogItem>& catalog);
    void SetCatalogFail();
    // 0 not loaded or failed, 1 loading, 2 loaded.
    int setCatalog = 0;
    bool productReady = false;
    bool setPassItem = false;
    // Catalog entries without a bundle: their item class by item id.
    std::map<std::string, std::string> catalogItemDic;
    std::map<int, std::shared_ptr<SeasonPassItemData>> freeDic, chargedDic;

    // ---- Tracks and strip ----
    void SetUI(bool moveMinLevel);
    void CreateProduct();
    void UpdateLevelObj();
    void StartTimer();
    // Scrolls the tracks so that the first claimable level stands near the left edge.
    void ShowNowLevel();
    // The scroll offset ShowNowLevel uses for n free cells and the first claimable level g.
    static int ScrollOffset(int freeCells, int minLevel);
    // Unlocks the cells of every level up to the profile's pass level.
    void SetItemRedDot();
    // After a new season started: locks, markers and backgrounds follow the profile again.
    void RefreshProduct();
    // Buys the rest of the current level's exp for jewels.
    void BuyExp();
    // The gauge of reached levels for v levels.
    void SetLevelGauge(int v);

    std::map<int, SeasonPassItemObj*> seasonPassFreeItemObjDic, seasonPassChargedItemObjDic;
    std::map<int, SeasonPassLevelObj*> seasonPassLevelObjDic;
    int level = 0;
    int exp = 0;
    int getMinLevel = 0;
    int rewardMaxLevel = 0;
    int maxLevel = 0;
    bool buyPass = false;
    bool GetBuyPass() const { return buyPass; }
    void SetBuyPass(bool value) { buyPass = value; }
    int GetSeasonLevel() const { return level; }
    void SetLevel(int value) { level = value; }

    // ---- Claims ----
    // A cell's claim: marks the reward taken and grants it; a reward that makes equipment asks the
    // grant record first and marks nothing when the ask is refused.
    void ClaimReward(SeasonPassItemObj& cell);
    // Grants a reward just marked claimed: the popup, the goods by kind, the mark in the profile
    // and the save. Equipment and boxes' draws go in one recorded grant under the season pass's
    // reason.
    void GetReward(const SeasonPassItemData& reward);
    // The equipment lines of one claim: made through the recorded chain; the blocker stays until
    // the chain answers.
    void GetEquipment(std::vector<ConfirmPurchaseData> lines);
    void ShowRewardInfo(const SeasonPassItemData& reward, engine::GameObject* target);
    // A reward that makes equipment on the back end.
    static bool MakesEquipment(const SeasonPassItemData& reward);
    bool tryGetEquipment = false;

    // ---- Purchase ----
    void BuyPassButtonClick();
    void BuySeasonPassPopupClose();
    void BuySeasonPass1Success();
    void BuySeasonPass2Success();
    void BuyPass(int pass);

    // ---- Toasts, help ----
    void ShowTextPopup(const std::string& message);
    void DisableAllTextPopup();
    void HelpObjOn();
    void HelpObjOff();
    void ShowLevelExplain();
    void ShowExpExplain();
    // The text code of the last toast, for the driver's lines and the tests.
    std::string lastTextPopup;

    // ---- Parts ----
    engine::GameObject* blockObj = nullptr;
    engine::GameObject *rewardTap = nullptr, *questTap = nullptr;
    engine::UIPanel* itemScrollPanel = nullptr;
    engine::GameObject *freeItemRoot = nullptr, *chargedItemRoot = nullptr, *levelObjRoot = nullptr;
    engine::UISprite* itemGridBGSprite = nullptr;
    engine::UISprite* unchargedBGSprite = nullptr;
    engine::GameObject* levelOpenBGObj = nullptr;
    SeasonPassLevelLineBG* levelLineBG = nullptr;
    engine::UISprite* levelOpenGauge = nullptr;
    SeasonPassBuyPopup* buyPopup = nullptr;
    engine::UILabel *titleLabel = nullptr, *periodLabel = nullptr, *levelLabel = nullptr, *expLabel = nullptr;
    Timer* remainTimeTimer = nullptr;
    engine::UIProgressBar* expProgressBar = nullptr;
    engine::GameObject* rewardInfoObj = nullptr;
    engine::UISprite* rewardInfoBG = nullptr;
    engine::UILabel* rewardInfoLabel = nullptr;
    engine::GameObject *levelInfoObj = nullptr, *expInfoObj = nullptr, *helpObj = nullptr;
    Timer *dailyQuestTimer = nullptr, *seasonQuestTimer = nullptr;
    engine::GameObject* checkNetworkObj = nullptr;
    engine::GameObject* loadingObj = nullptr;
    engine::GameObject* buyPassButton = nullptr;
    engine::GameObject* textPopupRoot = nullptr;
    std::vector<TextPopup*> textPopupList;

private:
    // The tracks' background and the cover of the charged track, as wide as the free track.
    void SetTrackBackground();
    void Bind();
    bool bound = false;
};
