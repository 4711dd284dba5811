#pragma once
#include "character/CharacterObject.h"

#include "character/MovesetKeys.h"

// The pistol moveset: its own physics step reads its keys (Z held shoots, Space jumps), keeps it at
// its place, walks it to the boss place and shoots whenever its attack flag is set, once an attack
// interval.
class PlayerPirate1 : public CharacterObject {
public:
    void Update() override { keys.Latch(); }
    void FixedUpdate() override;
    void CheckInput() override;
    void Attack() override;
    void RunStop() override;
    void LandingEvent() override {}

private:
    MovesetKeys keys;
};
