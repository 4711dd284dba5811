/*
 * Adds power times the character's stage buff count to the all-damage bonus on the first call that
 * finds any, then one power per later call.
 */
#include "buffs/BuffNumAtkUpBuffObj.h"

#include "character/CharacterObject.h"

void BuffNumAtkUpBuffObj::BuffEffect() {
    CharacterObject* character = Character();
    if (character == nullptr) return;
    // With power 5 and 3 buffs held the first call adds 15, the next 5.
    if (atkUp != 0) {
        atkUp += power;
        character->buffAllDamage += static_cast<float>(power);
        return;
    }
    const int n = character->stageBuffNum;
    if (n <= 0) return;
    atkUp = n * power;
    character->buffAllDamage += static_cast<float>(atkUp);
}
