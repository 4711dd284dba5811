#pragma once
#include "engine/DateTime.h"
#include "lobby/LobbyPanel.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class Timer;

// The monthly package (product 2001): a subscription of 30 game days that pays its jewels at once
// when bought and the daily jewels on every later game day it runs (the lobby pays those), renewable
// in its last 7 days.
class MonthlyAmountPackageUI : public LobbyPanel {
public:
    static constexpr int kProduct = 2001;
    static constexpr int kRenewDays = 7;
    static constexpr int kDays = 30;

    void Awake() override;
    void Init() override;
    void UIOn() override;
    void UIOff() override;
    void SetInfo();
    void BuyButtonClick();
    void BuyMonthlyAmountSuccess();

    // The end of a subscription bought at now that ended at end (the minimum date-time when never
    // bought): 05:00 thirty days after the game day of a new one, or a running one 30 days later.
    static engine::DateTime EndDateAfterPurchase(engine::DateTime end, engine::DateTime now);

    engine::UISprite* onBgSprite = nullptr;
    engine::UISprite *rewardBgSprite1 = nullptr, *rewardBgSprite2 = nullptr;
    engine::UILabel* onLabel = nullptr;
    engine::UILabel *rewardLabel1 = nullptr, *rewardLabel2 = nullptr;
    engine::UILabel* durationLabel = nullptr;
    Timer* timer = nullptr;
    engine::GameObject* buyButtonObj = nullptr;
    engine::UILabel* priceLabel = nullptr;
    bool init = false;

private:
    void Bind();
    void SetState();
    bool bound = false;
};
