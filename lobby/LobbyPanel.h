#pragma once
#include "engine/Component.h"

class LobbyUI;

// What every panel the lobby makes has in common: the back reference, the root that shows while it
// is open, opening and closing through the lobby's back-key list, and the red-dot query. The panels
// whose screens are not built yet are this and nothing more.
class LobbyPanel : public engine::Component {
public:
    LobbyUI* lobbyUI = nullptr;
    // Shown while the panel is open: the "UI" child, or the panel's own object when it has none;
    // its "CloseButton" closes the panel.
    engine::GameObject* ui = nullptr;

    void Awake() override;
    virtual void Init() {}
    virtual void UIOn();
    virtual void UIOff();
    bool IsOpen() const;
    // Something to claim or do on the panel.
    virtual bool CheckRedDot() { return false; }
    // Something that can be improved on the panel.
    virtual bool CheckGreenDot() { return false; }

protected:
    engine::GameObject* Root();
};
