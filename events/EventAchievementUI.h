#pragma once
#include "data/OrderedDic.h"
#include "engine/DateTime.h"
#include "events/EventPanelParts.h"
#include "events/GrantLines.h"
#include "lobby/GrantWait.h"

#include <string>
#include <vector>

namespace engine {
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace engine

class EventAchievementData;
class EventAchievementObj;
class EventAchievementRewardData;
class EventAchievementRewardObj;
class TextPopup;

// The coin event panel: the event's missions paying coins, and the exchange that turns them into
// items until three days after the event's end. It follows the current coin event, or the previous
// one while that one's exchange is open.
class EventAchievementUI : public EventPanel {
public:
    engine::UILabel* titleLabel = nullptr;
    engine::UISprite* coinSprite = nullptr;
    engine::UILabel* coinLabel = nullptr;
    engine::UIScrollView* achievementPanel = nullptr;
    engine::GameObject* achievementGrid = nullptr;
    engine::GameObject* achievementEnd = nullptr;
    engine::UIScrollView* rewardPanel = nullptr;
    engine::GameObject* rewardGrid = nullptr;
    engine::GameObject* infoObj = nullptr;
    engine::UISprite* infoBg = nullptr;
    engine::UILabel* infoLabel = nullptr;
    std::string achievementObjPrefab = "UI/EventAchievementObj";
    std::string rewardObjPrefab = "UI/EventAchievementRewardObj";
    OrderedDic<int, EventAchievementObj*> eventAchievementObjDic;
    OrderedDic<int, EventAchievementRewardObj*> eventAchievementRewardObjDic;
    engine::GameObject* textPopupRoot = nullptr;
    std::vector<TextPopup*> textPopupList;
    // The panel shows the previous event.
    bool beforeOn = false;

    // What a claim or exchange did, for the screens and the driver.
    struct Claim {
        // "mission" or "exchange".
        std::string kind;
        int uid = 0;
        int coins = 0;
        GrantLines lines;
    };
    std::vector<Claim> claims;
    // The last floating message.
    std::string lastTextPopup;

    void Awake() override;
    void UIOn() override;
    void UIOff() override;
    void RefreshList() override;
    void CheckTimer();
    void ClearAchievement(const EventAchievementData& row);
    void EventEnd() override;
    void EventRewardEnd() override;
    bool CheckRedDot() override;
    void ShowTextPopup(const std::string& message);
    void ShowItemInfo(const std::string& text, float x, float y, float z);
    void BuyItem(const EventAchievementRewardData& row);

    // The coins the exchange spends: the current coin event's, else the previous one's, else none.
    static int Balance();

private:
    void Bind();
    void FillHeader();
    void BuildRows();
    void OrderMissions();
    GrantWait exchange;
    std::string coinIcon;
    bool bound = false;
    bool built = false;
};
