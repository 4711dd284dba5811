/*
 * Costs a living player character a percentage of base life whenever more than the delay has
 * passed since the last try.
 */
#include "buffs/BerserkerBuffObj.h"

#include "character/CharacterObject.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"

void BerserkerBuffObj::Update() {
    if (Now() - lastEffectTime <= engine::Time::FromSeconds(delay)) return;
    BuffEffect();
    // Advances even when BuffEffect returned without damage, so a skipped drain waits a full delay
    // again.
    lastEffectTime = Now();
}

void BerserkerBuffObj::BuffEffect() {
    CharacterObject* character = target != nullptr ? target->GetComponent<CharacterObject>() : nullptr;
    if (side != SIDE::PLAYER || character == nullptr || character->GetLife() <= engine::Decimal(0)) return;
    // Base life 200 and a duration of 5 give 10 damage.
    const engine::Decimal damage =
        character->GetBaseLife() * engine::Decimal::FromFloat(stageBuffData.duration) / engine::Decimal(100);
    character->CharacterDamaged(nullptr, damage, true, AttackEffectObject::AttackType::NONE, false, false);
}

void BerserkerBuffObj::BuffEnd() {
    if (effectSelfObj != nullptr) effectSelfObj->SetActive(false);
}
