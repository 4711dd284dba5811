/*
 * Adds the buff's power to the character's onGroundDef, once, on the first raise.
 */
#include "buffs/OnGroundGuardBuffObj.h"

#include "character/CharacterObject.h"

void OnGroundGuardBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (CharacterObject* character = Character()) character->onGroundDef += static_cast<float>(power);
}
