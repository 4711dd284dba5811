#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

// One entry of the character panel's list: the character's picture and its selection mark.
class LobbyCharacterObj : public engine::Component {
public:
    engine::UISprite* characterSprite = nullptr;
    engine::GameObject* selectedObj = nullptr;
};
