#pragma once
#include "engine/Component.h"

namespace engine {
class Collider2D;
class GameObject;
}

// One invisible limit of the play area; the scene root places it and stretches its picture to the
// screen.
class MapLimitObj : public engine::Component {
public:
    enum class Location { TOP = 0, BOTTOM = 1, LEFT = 2, RIGHT = 3 };

    Location location = Location::TOP;
    engine::GameObject* spriteObj = nullptr;

    // The top stops a rise and the jumps; the bottom and the left are a fatal fall for the
    // character; the left takes an enemy out of the play.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
