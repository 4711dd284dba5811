#pragma once
#include "data/OrderedDic.h"
#include "engine/DateTime.h"
#include "lobby/LobbyPanel.h"

#include <string>

namespace engine {
class UIButton;
class UILabel;
class UIScrollView;
}  // namespace engine

class AchievementData;
class AchievementObj;
class Timer;

// The achievement panel: the DAILY, WEEKLY and ACHIEVEMENT quests with their progress, ordered by
// whether they can be claimed, the claims with their rewards and fly-ins, and the two reset
// countdowns. Gold and "randomUp" stone rewards count hours of patrol income at the current stage.
class AchievementUI : public LobbyPanel {
public:
    enum Tab { DAILY = 0, WEEKLY = 1, ACHIEVEMENT = 2 };

    engine::UIButton* tabButtons[3] = {nullptr, nullptr, nullptr};
    engine::GameObject* tabSelectObj = nullptr;
    engine::GameObject* dailyRoot = nullptr;
    engine::GameObject* weeklyRoot = nullptr;
    engine::GameObject* achievementRoot = nullptr;
    engine::GameObject* dailyGrid = nullptr;
    engine::GameObject* weeklyGrid = nullptr;
    engine::GameObject* achievementGrid = nullptr;
    engine::GameObject* dailyReddot = nullptr;
    engine::GameObject* weeklyReddot = nullptr;
    engine::GameObject* achievementReddot = nullptr;
    engine::UIScrollView* dailyScrollView = nullptr;
    engine::UIScrollView* weeklyScrollView = nullptr;
    engine::UIScrollView* achievementScrollView = nullptr;
    Timer* dailyTimer = nullptr;
    Timer* weeklyTimer = nullptr;
    engine::GameObject* allClearPanel = nullptr;
    engine::UILabel* allClearLabel = nullptr;
    std::string achievementObjPrefab = "UI/AchievementObj";
    OrderedDic<int, AchievementObj*> dailyObjDic;
    OrderedDic<int, AchievementObj*> weeklyObjDic;
    OrderedDic<int, AchievementObj*> achievementObjDic;
    int goldPerHour = 0;
    int stonePerHour = 0;
    // Season-pass experience was earned while the panel was open: its close plays the pass's effect.
    bool getSeasonPassExpOn = false;
    int remainDaily = 0;
    int remainWeekly = 0;

    // What the last claim paid, for the screens and the driver.
    struct Claim {
        int uid = 0;
        int gold = 0;
        int jewel = 0;
        int stones = 0;
        int seasonExp = 0;
        int keys = 0;
    };
    Claim lastClaim;
    int claims = 0;

    // Binds or makes its pages, tabs, countdowns and notice; takes the hourly rates.
    void Awake() override;
    void UIOn() override;
    void UIOff() override;
    void RefreshList();
    void ResetScrollViewPosition();
    void DailyTabClick();
    void WeeklyTabClick();
    void AchievementTabClick();
    void Clear(int uid, int category);
    bool CheckRedDot() override;

    struct Rates {
        int gold = 0;
        int stone = 1;
    };
    // The hourly gold and stone rates at a stage, capped at the last chapter stage.
    static Rates HourlyRates(int nowStage);
    // The ends of the daily (05:00) and weekly (Monday 05:00) countdowns.
    static engine::DateTime NextDailyReset(engine::DateTime now);
    static engine::DateTime NextWeeklyReset(engine::DateTime now);

    // The one reward a row shows: its icon and amount.
    struct Reward {
        std::string icon;
        int count = 0;
    };
    Reward RewardShown(const AchievementData& row) const;
    // A row's counter in its category's table, and whether it was claimed.
    static int Counter(const AchievementData& row);
    static bool Claimed(const AchievementData& row);

private:
    AchievementObj* MakeRow(engine::GameObject* grid);
    void RebuildPage(const char* category, engine::GameObject* grid, OrderedDic<int, AchievementObj*>& rows,
                     int* remain);
    void RebuildChains();
    static void Order(OrderedDic<int, AchievementObj*>& rows);
    void SelectTab(Tab tab);
    void Bind();
    bool bound = false;
    bool built = false;
};
