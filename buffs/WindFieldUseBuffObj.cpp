/*
 * Writes two buffs' numbers into the character's wind field values once FirstRaise agrees,
 * replacing what was there instead of adding to it.
 */
#include "buffs/WindFieldUseBuffObj.h"

#include "buffs/WindFieldUseUpBuffObj.h"
#include "character/CharacterObject.h"

void WindFieldUseBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (CharacterObject* character = Character()) {
        // Power is a percent here: attack 200 with power 30 gives 60.
        character->windFieldBuffAtk = character->GetAtk() * power / 100;
        character->windFieldBuffAtkDuration = duration;
    }
}

void WindFieldUseUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    // Power counts thousandths here: 20 of a maximum life of 1000 gives 20.
    if (CharacterObject* character = Character()) character->windFieldBuffRecover = character->GetMaxLife() * power / 1000;
}
