#pragma once
#include "character/CharacterObject.h"

// The sample character: the base class's own basic attack and jump answer its taps, and the
// weapon gets the guard taps, the press and release and the hit-box clip events.
class PlayerObj : public CharacterObject {
public:
    void Start() override;
    // Checks input, then drifts back to its base place while running, unless its own movement
    // (the physics step's walk) holds it.
    void Update() override;
    void RunStop() override;
    void LandingEvent() override {}
};
