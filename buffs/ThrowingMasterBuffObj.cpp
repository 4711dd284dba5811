/*
 * Adds the row's power to the character's bonus and clears `buffOn`, so the frame step of a self
 * buff adds it once per switch-on.
 */
#include "buffs/ThrowingMasterBuffObj.h"

#include "buffs/BuffHits.h"
#include "character/CharacterObject.h"

void ThrowingMasterBuffObj::BuffEffect() {
    if (CharacterObject* character = buffhits::Character()) character->buffThrowingDamage += stageBuffData.power;
    buffOn = false;
}
