#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

class CharacterObject;

// A pooled particle effect of the character: played where a hit lands, handed back to the
// character's pool when its time is up.
class EffectObj : public engine::Component {
public:
    CharacterObject* character = nullptr;

    void PlayParticle();
    // Waits, then goes back to the character's pool switched off.
    engine::Routine OffTimer(float seconds);
};
