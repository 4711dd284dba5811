#pragma once
#include "engine/Action.h"
#include "engine/Component.h"

#include <string>

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

// The settings panel. The lobby holds one and the in-run pause panel its own; an open panel's
// close sits on the back-key stack of the lobby, or of the in-run screen when there is no lobby.
// Only opening and closing, the games-account row and its reward mark are here yet.
class OptionUI : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    engine::UIButton* closeButton = nullptr;
    // The games-account row: its label and the first-link reward mark and dot.
    std::string googleButtonLabel;
    bool linkRewardObj = false;
    bool linkRedDot = false;

    // Takes its "UI" child and its "UI/CloseButton", made when absent.
    void Awake() override;
    // Opening: the link reward check, then the panel with its close on the back-key stack.
    void UIOn();
    void UIOff();
    bool IsOpen() const;
    // The first opening clears the lobby's settings dot for good; the reward mark and its dot show
    // until the link reward is paid.
    void CheckLinkReward();

private:
    // The stack the close went on, so it comes off the same one.
    bool onLobbyStack = false;
};
