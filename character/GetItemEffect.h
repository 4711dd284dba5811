#pragma once
#include "engine/Component.h"

class CharacterObject;

namespace engine {
class ParticleSystem;
}

// The sparkle of a picked-up item. It plays where the character asks and hands itself back to the
// character's idle list once its particles have stopped.
class GetItemEffect : public engine::Component {
public:
    engine::ParticleSystem* particle = nullptr;
    CharacterObject* playerObj = nullptr;

    void Awake() override;
    void EffectOn();

private:
    void Stopped();
    bool listening = false;
};
