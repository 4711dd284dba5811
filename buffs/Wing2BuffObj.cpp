/*
 * BuffEffect takes power minus costDown percent of the current life; Init sets costDown back to 0,
 * so a reduction has to be given after it.
 */
#include "buffs/Wing2BuffObj.h"

#include "character/CharacterObject.h"
#include "engine/Decimal.h"

void Wing2BuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    costDown = 0;
}

void Wing2BuffObj::BuffEffect() {
    if (CharacterObject* character = Character()) {
        // With power 30 and costDown 10, a life of 200 pays 200 * 20 / 100 = 40.
        const engine::Decimal price = character->GetLife() * engine::Decimal(power - costDown) / engine::Decimal(100);
        character->CharacterDamaged(nullptr, price, true, AttackEffectObject::AttackType::NONE, false, false);
    }
    buffOn = false;
}

void Wing2BuffObj::KnockbackOn() {
    PlayBurst();
    if (CharacterObject* character = Character()) character->InvincibleOn(kLandingInvincibleSeconds, -1);
}
