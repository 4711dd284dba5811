#pragma once
#include "engine/Action.h"
#include "engine/Component.h"

class GameUI;

namespace engine {
class GameObject;
class UIButton;
}

// The buff shop shown between maps. It stops the run while open; closing it lets the run go on
// and then runs the close action its opener gave.
class BuffShopUI : public engine::Component {
public:
    // The panel: open means shown.
    engine::GameObject* ui = nullptr;
    engine::UIButton* closeButton = nullptr;
    // The in-run screen that owns the shop; set by the screen on creation.
    GameUI* gameUI = nullptr;
    // Open as a shop (a shop stop), not as a free pick.
    bool shopOn = false;

    void Awake() override;

    // One pick of offers; free picks cost no level.
    void SetBuff(bool free);
    // Ten free offers.
    void SetMultiBuff();
    // Opens the shop and keeps the action to run once it has closed.
    void UIOn(const engine::Action& closeAction);
    // Closes the shop: the run goes on, then the kept close action runs once.
    void UIOff();
    bool IsOpen() const;

private:
    engine::Action closeAction;
};
