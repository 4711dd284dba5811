#pragma once
#include "character/CharacterObject.h"

// The two swordsman movesets: the character's own moves, standing idle when the run stops.
class PlayerSwordMan1 : public CharacterObject {
public:
    void RunStop() override;
    void LandingEvent() override {}
};

class PlayerSwordMan2 : public CharacterObject {
public:
    void RunStop() override;
    void LandingEvent() override {}
};
