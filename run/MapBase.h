#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}

// The links of the empty map root a map is built on: its background, its four triggers and the
// parents of its blocks and of its enemies and items.
class MapBase : public engine::Component {
public:
    engine::SpriteRenderer* bgSpriteRenderer = nullptr;
    engine::GameObject* checkPointObj = nullptr;
    engine::GameObject* stopPointObj = nullptr;
    engine::GameObject* endPointObj = nullptr;
    engine::GameObject* mapClearObj = nullptr;
    engine::GameObject* blockRoot = nullptr;
    engine::GameObject* enemyRoot = nullptr;

    // Builds an empty map root with every part named as the links expect.
    static engine::GameObject* CreateTemplate(engine::GameObject* parent);
};
