#pragma once
#include "engine/Component.h"

namespace engine {
class UISprite;
}

// A package button of the lobby: its icon.
class LobbyPackageButton : public engine::Component {
public:
    engine::UISprite* iconSprite = nullptr;
};
