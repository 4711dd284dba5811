#pragma once
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "lobby/LobbyPanel.h"

#include <vector>

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class Timer;

// The piggy bank popup: the current bank's fill between the previous level's jewels and this
// level's, and, once the bank is full, its purchase for 3 days (products 2009 to 2011 for levels 0
// to 2).
class PiggyBankPackageUI : public LobbyPanel {
public:
    static constexpr int kFirstProduct = 2009;
    static constexpr int kBuyDays = 3;

    void Awake() override;
    // The levels' bank sizes and jewels from the game settings.
    void Init() override;
    // Opens on the profile's level, at levels 0 to 2 only.
    void UIOn() override;
    void SetGauge();
    void BuyButtonClick();
    void BuyPiggyBankSuccess();

    // What the gauge shows for a stack at a level: the jewel range, the jewels reached so far and
    // the fill (at most 1).
    struct Gauge {
        int min = 0, max = 0, now = 0;
        float fill = 0;
    };
    static Gauge GaugeAt(int level, int stack, const std::vector<int>& stackMax, const std::vector<int>& reward);
    // The marker's place over the gauge for a fill.
    static engine::Vector3 MarkerAt(float fill);

    engine::UILabel* titleLabel = nullptr;
    engine::GameObject* buyButtonObj = nullptr;
    engine::UIProgressBar* bankGauge = nullptr;
    Timer* remainTimer = nullptr;
    engine::GameObject* nowObj = nullptr;
    engine::UILabel *minLabel = nullptr, *maxLabel = nullptr, *nowLabel = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* priceLabel = nullptr;
    int level = 0;
    engine::DateTime startDate;
    bool init = false;
    std::vector<int> stackMax;
    std::vector<int> reward;

private:
    void Bind();
    bool bound = false;
};
