#pragma once
#include "engine/Component.h"

#include <vector>

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

// One layout of the run's action buttons; the in-run screen shows exactly one at a time. A layout
// of its own object shows and hides with it. The normal layout shares the screen's panel with
// everything else on it, so it shows and hides its buttons one by one instead.
class GameUIButtons : public engine::Component {
public:
    engine::GameObject* jumpButton = nullptr;
    engine::GameObject* attackButton = nullptr;
    engine::GameObject* guardButton = nullptr;
    engine::GameObject* spGauge = nullptr;
    engine::UIButton* skillButton = nullptr;
    // Set for the normal layout, whose buttons stand on the screen's panel.
    bool onScreenPanel = false;

    // A layout of its own object finds its buttons among its children unless they are linked.
    void Awake() override;
    void SetShown(bool shown);
    bool IsShown() const;

private:
    // The normal layout's buttons hidden with it, brought back when it shows again; a button the
    // run had hidden before stays hidden.
    std::vector<engine::GameObject*> hiddenParts;
    bool partsHidden = false;
};
