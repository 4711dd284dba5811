#pragma once
#include "character/CharacterObject.h"

// The plain moveset base: the base taps and physics step; each frame the input check, then its
// own walk or the drift back to its place while running.
class PlayerCharacterBase : public CharacterObject {
public:
    void Start() override;
    void Update() override;
    void RunStop() override { run = false; }
    void LandingEvent() override {}
};
