/*
 * Sets up an equipment effect from its row, hangs it on its target and gives the derived kinds two
 * helpers: a lookup of another held option and a guard that lets a raise through once. Init lowers
 * that guard, so a kind that is set up again may raise again.
 */
#include "buffs/EquipmentBuffEffectObject.h"

#include "buffs/EquipmentBuffData.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"

void EquipmentBuffEffectObject::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject,
                                     int newOverlap) {
    // Keeps the row's address, so the row must outlive this object; the fields below are copies
    // that follow the row only at the next Init.
    equipmentBuffData = &data;
    uid = data.uid;
    effect = static_cast<int>(data.effect);
    power = data.power;
    side = ownerSide;
    target = targetObject;
    if (newOverlap != 0) overlap = newOverlap;
    duration = data.duration;
    delay = data.delay;
    buffActive = false;
    if (targetObject) {
        if (const auto* enemy = targetObject->GetComponent<EnemyObject>()) bossTarget = enemy->IsBoss();
        transform().SetParent(&targetObject->transform(), false);
        transform().SetLocalPosition({0, 0, 0});
        transform().SetLocalScale({1, 1, 1});
    }
}

CharacterObject* EquipmentBuffEffectObject::Character() const {
    return target != nullptr ? target->GetComponent<CharacterObject>() : nullptr;
}

// Null both when the carrier is no character and when the option is not held.
engine::GameObject* EquipmentBuffEffectObject::HeldObject(int effectNumber) const {
    const CharacterObject* character = Character();
    if (character == nullptr) return nullptr;
    const auto found = character->buffObjDic.find(effectNumber);
    return found != character->buffObjDic.end() ? found->second : nullptr;
}

bool EquipmentBuffEffectObject::FirstRaise() {
    if (buffActive) return false;
    buffActive = true;
    return true;
}
