#pragma once
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "lobby/LobbyPanel.h"
#include "shop/ShopData.h"
#include "shop/ShopResultPopup.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class AccruePackageProduct;
class AccruePackageRewardData;
class AccruePackageRewardObj;
class Timer;

// The limited packages of the lobby in three tabs (daily, weekly, monthly), each product a
// real-money or rewarded-ad package with a count per period and a countdown to the period's end;
// under the daily tab the accrued stack, which daily real-money purchases raise once a game day,
// with its step rewards claimed once a cycle.
class AccruePackageUI : public LobbyPanel {
public:
    enum Tab { DAILY = 0, WEEKLY = 1, MONTHLY = 2 };
    // The daily stack's step rows.
    static constexpr int kStackType = 1;
    static constexpr int kStepWidth = 120;

    void Awake() override;
    void UIOn() override;
    void UIOff() override;
    // A step to claim, or one of the three dotted products not bought in its period.
    bool CheckRedDot() override;

    void Init() override;
    void SetProduct();
    void SetTimer();
    void RefreshProduct();
    void DailyButtonClick();
    void WeeklyButtonClick();
    void MonthlyButtonClick();
    void ShowTab(Tab tab);
    void BuyPackage(const ShopData& shopData);
    void CheckRemoveAds();
    void ShowItemNameInfo(const std::string& itemName, engine::Vector3 targetPosition);
    void ShowItemInfo(const std::string& rewardUid, int rewardNum, engine::Vector3 rewardPosition);

    // The grant of a paid or ad-watched package: its item lines, its boxes' equipment through the
    // recorded grant under the accrued reason, the result popup while the screen shows, the daily
    // stack rule, the purchase counted and saved.
    void BuyPackageEnd(const ShopData& shopData);

    // ---- The accrued stack ----
    void SetStack();
    void RefreshReward();
    // A new cycle when the top step is reached and every step claimed: the top threshold comes off
    // the stack and every claim is cleared.
    bool CheckResetStack();
    void GetReward(const AccruePackageRewardData& rewardData);
    // The gauge for a stack over the steps' thresholds: each step owns an equal part, the first
    // unreached one filled as far as the stack has come from the step before.
    static float GaugeValue(int stack, const std::vector<int>& thresholds);

    // The ends of the three periods at a server time: 05:00 of the game day's end, of the next
    // Monday, of the next month's 1st.
    struct PeriodEnds {
        engine::DateTime daily, weekly, monthly;
    };
    static PeriodEnds EndsAt(engine::DateTime now);

    // Product rows and cells per tab, built on the first opening.
    std::optional<std::vector<ShopData>> dailyDataDic, weeklyDataDic, monthlyDataDic;
    std::optional<std::map<int, AccruePackageProduct*>> dailyProductDic, weeklyProductDic, monthlyProductDic;
    std::map<std::string, AccruePackageRewardObj*> dailyRewardDic;
    ShopResultPopup* shopResultPopup = nullptr;
    int maxStack = 0;
    int buyItemNum = 0;
    int buyItemCount = 0;
    // Daily real-money products bought this period, as the screen counts them.
    int dailyBuyCount = 0;
    ShopResultPopup::ItemCounts packageGetItemDic;
    Tab shownTab = DAILY;

    engine::UILabel* titleLabel = nullptr;
    engine::UILabel* stackLabel = nullptr;
    engine::UIProgressBar* stackGauge = nullptr;
    engine::UISprite *stackGaugeForeground = nullptr, *stackGaugeBackground = nullptr, *dragAreaSprite = nullptr;
    engine::GameObject* rewardGrid = nullptr;
    engine::GameObject* tabRoots[3] = {};
    engine::GameObject* tabGrids[3] = {};
    Timer* timers[3] = {};
    engine::GameObject* nameInfoObj = nullptr;
    engine::UILabel* nameInfoLabel = nullptr;
    engine::UISprite* nameInfoBG = nullptr;
    engine::GameObject* itemInfoObj = nullptr;
    engine::UISprite *itemInfoFrame = nullptr, *itemInfoIcon = nullptr;
    engine::UILabel* itemInfoCount = nullptr;

private:
    std::optional<std::vector<ShopData>>& DataOf(Tab tab);
    std::optional<std::map<int, AccruePackageProduct*>>& CellsOf(Tab tab);
    AccruePackageProduct* CellOf(int shopUid);
    AccruePackageRewardObj* MakeStep(const AccruePackageRewardData& row, std::size_t index);
    void SizeSteps(std::size_t steps);
    void Bind();
    bool bound = false;
};
