/*
 * Answers an enemy's hit with a strike that may freeze it. Until the raise sets addMaxDamage the
 * strike carries 0 damage, but it is still sent so that the debuff can land.
 */
#include "buffs/ReflectDamageBuffObj.h"

#include "buffs/EquipmentBuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"

#include <algorithm>

void ReflectDamageBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject,
                                int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    addAtk = false;
}

void ReflectDamageBuffObj::BuffEffect(engine::GameObject* attacker, int damage) {
    EnemyObject* enemy = attacker != nullptr ? attacker->GetComponent<EnemyObject>() : nullptr;
    if (enemy == nullptr) return;
    int reflected = 0;
    if (addMaxDamage >= 1) {
        const CharacterObject* character = Character();
        const int cap = character != nullptr ? character->GetFinalAtk() * addMaxDamage / 100 : 0;
        // With a final attack of 500 and addMaxDamage 20 the cap is 100: a hit of 250 gives back
        // 100, a hit of 60 gives back 60.
        reflected = std::min(cap, damage);
    }
    const int chance = equipmentBuffData != nullptr ? equipmentBuffData->chance1 : 0;
    const int debuff = StageBuffEffectObject::RollInclusive(chance) ? kIceDebuff : -1;
    enemy->Damaged(static_cast<float>(reflected), 0, false, false, debuff);
}
