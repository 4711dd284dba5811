#pragma once
#include "data/OrderedDic.h"
#include "engine/DateTime.h"
#include "events/EventPanelParts.h"
#include "events/GrantLines.h"
#include "lobby/GrantWait.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
}  // namespace engine

class EquipmentData;
class EventAchievementRewardData;
class EventAchievementWeekData;
class EventAchievementWeekObj;
class EventAchievementWeekRewardObj;
class EventAchievementWeekTapButton;
class TextPopup;

// The seven-day event panel: missions by day, each day's tab opening as the event reaches it,
// claims paying event experience and jewels, and the track of rewards the experience unlocks.
class EventAchievementWeekUI : public EventPanel {
public:
    static constexpr int kDays = 7;

    engine::UILabel* titleLabel = nullptr;
    engine::UISprite* expSprite = nullptr;
    engine::UILabel* expLabel = nullptr;
    engine::UIProgressBar* expProgressBar = nullptr;
    engine::UIScrollView* achievementPanel = nullptr;
    engine::GameObject* achievementGrid = nullptr;
    engine::GameObject* achievementEnd = nullptr;
    engine::UIScrollView* rewardPanel = nullptr;
    engine::GameObject* rewardGrid = nullptr;
    // Indexed by day; element 0 is never a day.
    EventAchievementWeekTapButton* dayButton[kDays + 1] = {};
    engine::GameObject* infoObj = nullptr;
    engine::UISprite* infoBg = nullptr;
    engine::UISprite* infoIcon = nullptr;
    engine::UILabel* infoLabel = nullptr;
    engine::GameObject* equipmentInfoObj = nullptr;
    std::string achievementObjPrefab = "UI/EventAchievementWeekObj";
    std::string rewardObjPrefab = "UI/EventAchievementWeekRewardObj";
    std::string expLinePrefab = "UI/EventAchievementWeekExpLine";
    OrderedDic<int, EventAchievementWeekObj*> eventAchievementWeekObjDic;
    OrderedDic<int, EventAchievementWeekRewardObj*> eventAchievementWeekRewardObjDic;
    EventAchievementWeekRewardObj* eventAchievementWeekFinalRewardObj = nullptr;
    std::vector<engine::GameObject*> expLineList;
    int maxExp = 0;
    std::vector<int> expList;
    engine::GameObject* textPopupRoot = nullptr;
    std::vector<TextPopup*> textPopupList;
    int day = 1;
    // The panel works on the previous event's tables: the current event is not the seven-day one.
    bool before = false;

    // What a claim or a track reward did, for the screens and the driver.
    struct Claim {
        // "mission" or "track".
        std::string kind;
        int uid = 0;
        int exp = 0;
        int jewel = 0;
        GrantLines lines;
    };
    std::vector<Claim> claims;
    std::string lastTextPopup;
    // What the last long press or low tap showed: an item uid, or the equipment's uid.
    std::string lastInfo;

    void Awake() override;
    void UIOn() override;
    void UIOff() override;
    void CheckDayUnlock();
    void DayTapButtonClick(int tabDay);
    void SortDayAchievement(int tabDay);
    void RefreshList() override;
    void ClearAchievement(const EventAchievementWeekData& row);
    void CheckTimer();
    void EventEnd() override;
    void EventRewardEnd() override;
    bool CheckRedDot() override;
    void ShowTextPopup(const std::string& message);
    void ShowEquipmentInfo(const std::shared_ptr<EquipmentData>& record);
    void ShowItemInfo(const std::string& itemUid, int count, float x, float y, float z);
    void BuyItem(const EventAchievementRewardData& row);

    // The event's day: 10 less the whole days left to its end, none left counting as 0.
    static int DayNumber(engine::DateTime now, engine::DateTime end);
    // The track bar for an experience total over the placed costs in track order.
    static float TrackBar(int total, int maxExp, const std::vector<int>& costs);
    // The experience of the event the track shows (current seven-day event, else the previous).
    static int ShownTotal();
    static int TotalFor(bool previous);

private:
    void Bind();
    void FillHeader();
    // Lays the track out and answers its first available reward, or none.
    std::shared_ptr<EventAchievementRewardData> LayOutTrack();
    engine::GameObject* ExpLine(std::size_t at);
    GrantWait track;
    std::string expIcon;
    bool bound = false;
    bool built = false;
};
