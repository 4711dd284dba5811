#pragma once
#include "engine/Component.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class SeasonPassUI;

// One marker of the season pass's level strip; the marker of the next level carries the jewel
// level-up button while the season runs.
class SeasonPassLevelObj : public engine::Component {
public:
    static SeasonPassLevelObj* Create(engine::GameObject* parent, SeasonPassUI* panel);

    void Awake() override { Bind(); }
    void SetLevel(int value);
    void UpdateLevel();
    void UpdateLevelBG();
    void SetLevelUpButton();
    void BuyButtonClick();
    void SetSeasonPassUI(SeasonPassUI* panel) { seasonPassUI = panel; }

    SeasonPassUI* seasonPassUI = nullptr;
    engine::UISprite* levelBGSprite = nullptr;
    engine::UILabel* levelLabel = nullptr;
    engine::GameObject* levelUpButtonObj = nullptr;
    engine::UILabel* levelUpCostLabel = nullptr;
    int level = 0;

private:
    void Bind();
    bool bound = false;
};
