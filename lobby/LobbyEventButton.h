#pragma once
#include "engine/Component.h"

#include <functional>

namespace engine {
class UISprite;
}  // namespace engine

class LobbyEventTab;

// One button of the lobby's event tab: it opens the panel of its event type.
class LobbyEventButton : public engine::Component {
public:
    LobbyEventTab* lobbyEventTab = nullptr;
    // The event type the button opens (1 to 5), not the event's uid.
    int eventUid = 0;
    engine::GameObject* redDotObj = nullptr;
    engine::UISprite* iconSprite = nullptr;
    std::function<void()> onClickAction;
    int index = 0;

    void ButtonClick();
    void SetRedDotObjOn(bool on);
    void OnClick();
};
