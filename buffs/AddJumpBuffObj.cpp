/*
 * Adds its power to the character's buffJumpCount once FirstRaise allows it.
 */
#include "buffs/AddJumpBuffObj.h"

#include "character/CharacterObject.h"

void AddJumpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (CharacterObject* character = Character()) character->buffJumpCount += power;
}
