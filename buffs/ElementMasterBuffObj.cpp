/*
 * Adds the power to the target character's element bonus and then clears buffOn, even when no
 * character was found.
 */
#include "buffs/ElementMasterBuffObj.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void ElementMasterBuffObj::BuffEffect() {
    if (auto* character = target != nullptr ? target->GetComponent<CharacterObject>() : nullptr)
        character->AddBuffElementDamage(GetPower());
    buffOn = false;
}
