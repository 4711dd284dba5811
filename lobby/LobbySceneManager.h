#pragma once
#include "engine/Component.h"

// The "Lobby" scene's start-up object: it places the lobby template, and with it the controller,
// under the UI root when no controller exists.
class LobbySceneManager : public engine::Component {
public:
    engine::GameObject* uiRoot = nullptr;

    void Start() override;
};
