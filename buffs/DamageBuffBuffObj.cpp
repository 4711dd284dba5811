/*
 * The buffActive flag lets one coroutine at a time own the raise.
 */
#include "buffs/DamageBuffBuffObj.h"

#include "character/CharacterObject.h"

void DamageBuffBuffObj::BuffEffect() {
    if (buffActive) return;
    StartCoroutine(BuffStart());
}

engine::Routine DamageBuffBuffObj::BuffStart() {
    buffActive = true;
    // Kept in a local so that the amount taken off after the wait equals the amount added, even if
    // power changes meanwhile.
    const float raise = static_cast<float>(power);
    if (CharacterObject* character = Character()) character->buffDef += raise;
    co_await engine::WaitForSeconds(duration);
    if (CharacterObject* character = Character()) character->buffDef -= raise;
    buffActive = false;
}
