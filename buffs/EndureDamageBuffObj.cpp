/*
 * Adds its power to the character's defence bonus, with FirstRaise stopping repeated calls from
 * stacking it.
 */
#include "buffs/EndureDamageBuffObj.h"

#include "character/CharacterObject.h"

void EndureDamageBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (CharacterObject* character = Character()) character->buffDef += static_cast<float>(power);
}
