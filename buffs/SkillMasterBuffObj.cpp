/*
 * Adds the stack's power to buffSkillDamage, then clears buffOn, as the raise is a one-time
 * addition.
 */
#include "buffs/SkillMasterBuffObj.h"

#include "buffs/BuffHits.h"
#include "character/CharacterObject.h"

void SkillMasterBuffObj::BuffEffect() {
    if (CharacterObject* character = buffhits::Character()) character->buffSkillDamage += stageBuffData.power;
    buffOn = false;
}
