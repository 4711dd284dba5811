#pragma once
#include "engine/Component.h"

#include <array>

namespace engine {
class UIButton;
class UISprite;
}  // namespace engine

// The lobby's star-rating popup: four or five stars lead to the platform's review prompt, fewer
// to a second page.
class ReviewPopupObj : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    engine::GameObject* reviewUi = nullptr;
    engine::GameObject* noreviewUi = nullptr;
    // Left to right.
    std::array<engine::UISprite*, 5> starSprites{};
    engine::UIButton* confirmButton = nullptr;
    // 0 (none) to 5; kept between openings.
    int star = 0;

    // Destroyed while open, it takes its close off the lobby's back-key list.
    void OnDestroy() override;
    void UIOn();
    void UIOff();
    void StarClick1() { StarClick(1); }
    void StarClick2() { StarClick(2); }
    void StarClick3() { StarClick(3); }
    void StarClick4() { StarClick(4); }
    void StarClick5() { StarClick(5); }
    void ConfirmButtonClick();

private:
    void StarClick(int stars);
};
