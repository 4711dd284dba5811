/*
 * Watches the stage root's x fall as the stage scrolls and heals for each stretch covered. Init
 * sets the stretch and the starting x, and BuffEffect then starts a loop that checks every 0.1
 * second while buffActive holds.
 */
#include "buffs/RunRecoverBuffObj.h"

#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "engine/GameObject.h"

void RunRecoverBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject,
                             int newOverlap) {
    HealBuffObj::Init(data, ownerSide, targetObject, newOverlap);
    recoverDistance = delay;
    healPower = power;
    checkX = StageX();
}

float RunRecoverBuffObj::StageX() const {
    const CharacterObject* character = Character();
    engine::GameObject* root = character != nullptr && character->runHooks != nullptr ? character->runHooks->StageRoot() : nullptr;
    return root != nullptr ? root->transform().localPosition().x : 0;
}

void RunRecoverBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    StartCoroutine(Recover());
}

engine::Routine RunRecoverBuffObj::Recover() {
    while (buffActive) {
        co_await engine::WaitForSeconds(kCheckSeconds);
        const CharacterObject* character = Character();
        // A stretch of 0 would otherwise pay a heal at every check.
        if (character == nullptr || recoverDistance <= 0) continue;
        // At zero life checkX stays where it is, so the distance scrolled meanwhile still counts
        // later.
        if (checkX - StageX() < recoverDistance || character->GetLife() <= engine::Decimal(0)) continue;
        // Moves on by one stretch, not to the current x, so the surplus is kept: from 0 with a
        // stretch of 50, a check at -60 leaves checkX at -50 and the next heal is due at -100.
        checkX -= recoverDistance;
        Heal(character->GetMaxLife() * healPower / 1000);
        PlayHealSound();
    }
}
