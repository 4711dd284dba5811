/*
 * Adds power to the character's invincibleBuffTime only when FirstRaise returns true.
 */
#include "buffs/DamageBuffUpBuffObj.h"

#include "character/CharacterObject.h"

void DamageBuffUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (CharacterObject* character = Character()) character->invincibleBuffTime += power;
}
