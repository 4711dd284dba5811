#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

// The decoy enemies strike instead of the character; armed, it takes one hit, with or without an
// explosion.
class PlayerDecoyObj : public engine::Component {
public:
    bool decoyOn = false;
    bool explosion = false;
    engine::GameObject* explosionEffect = nullptr;
    engine::GameObject* damageDummyExplosion = nullptr;
    bool explosionOn = false;

    void Damaged();

private:
    engine::Routine Explode();
};
