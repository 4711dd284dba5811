#pragma once
#include "engine/Action.h"
#include "engine/Component.h"

#include <array>

class GameUI;

namespace engine {
class GameObject;
class TweenAlpha;
class UIButton;
}

// The buff shop shown between maps. It stops the run while open; closing it lets the run go on
// and then runs the close action its opener gave.
class BuffShopUI : public engine::Component {
public:
    // The offers stand at these x on a deal of three, or of two.
    static constexpr std::array<float, 3> kThreeOfferX{-539, 0, 539};
    static constexpr std::array<float, 2> kTwoOfferX{-269.5f, 269.5f};
    // The infinite mode's cover before a new level's shop, played on real time: the run stands
    // at time scale 0 while the shop is open.
    static constexpr float kFadeSeconds = 0.5f;

    // The panel: open means shown.
    engine::GameObject* ui = nullptr;
    // The deal of three offers and its offer places.
    engine::GameObject* selectUI = nullptr;
    std::array<engine::GameObject*, 3> rewardBuffButtons{};
    engine::GameObject* pauseButtonObj = nullptr;
    engine::UIButton* closeButton = nullptr;
    engine::GameObject* fadeOutObj = nullptr;
    engine::TweenAlpha* fadeOutTween = nullptr;
    // The in-run screen that owns the shop; set by the screen on creation.
    GameUI* gameUI = nullptr;
    // Open as a shop (a shop stop), not as a free pick.
    bool shopOn = false;
    // The current deal was opened free (a revival's, or any ten-offer deal).
    bool free = false;
    // Deals made in this run.
    int getBuffCount = 0;
    // The rerolls per run the profile's ability gives, and those left; set when the character is set up.
    int abilityResetMaxCount = 0;
    int abilityResetCount = 0;

    void Awake() override;

    // One deal of offers; free deals cost no level.
    void SetBuff(bool free);
    // Ten free offers.
    void SetMultiBuff();
    // Lays the deal out for 3 offers, or for 2 with the third hidden.
    void SetBuffNum(int num);
    // Opens the shop and keeps the action to run once it has closed. In infinite mode past the
    // first cleared level a paid shop opens behind the cover that changes the background.
    void UIOn(const engine::Action& closeAction);
    // The cover has come down: the shop shows; a paid one puts the new level's background and
    // tiles in place.
    void FinishFadeOut();
    // Closes the shop: the run goes on, then the kept close action runs once.
    void UIOff();
    // The shop's own pause: the pause panel over the shop, leaving the run stopped as it is.
    void PauseButtonClick();
    // Shown, or coming up behind the cover.
    bool IsOpen() const;

private:
    engine::Action closeAction;
};
