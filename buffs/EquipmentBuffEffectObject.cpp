#include "buffs/EquipmentBuffEffectObject.h"

#include "buffs/EquipmentBuffData.h"
#include "engine/GameObject.h"

void EquipmentBuffEffectObject::Init(const EquipmentBuffData& data, SIDE, engine::GameObject* targetObject,
                                     int newOverlap) {
    uid = data.uid;
    effect = static_cast<int>(data.effect);
    power = data.power;
    target = targetObject;
    if (newOverlap != 0) overlap = newOverlap;
    if (targetObject) {
        transform().SetParent(&targetObject->transform(), false);
        transform().SetLocalPosition({0, 0, 0});
        transform().SetLocalScale({1, 1, 1});
    }
}
