/*
 * Gives each enemy shot passed in a chance to be broken, with at least `delay` seconds between two
 * breaks. The raise option finds the held breaker and hands it its own chance1.
 */
#include "buffs/HitBulletBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/BuffHits.h"
#include "buffs/EquipmentBuffData.h"
#include "enemies/EnemyLongAtk.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

void HitBulletBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    addChance = 0;
    // Set 10 s before time zero, so a shot at the very start is not held back by a delay of up to
    // 10 s.
    lastActiveTime = -10;
}

void HitBulletBuffObj::BuffEffect(engine::GameObject* bullet) {
    auto* shot = bullet != nullptr ? bullet->GetComponent<EnemyLongAtk>() : nullptr;
    if (shot == nullptr || equipmentBuffData == nullptr) return;
    const float now = engine::Time::fixedTime();
    if (now - lastActiveTime < delay) return;
    if (equipmentBuffData->chance1 + addChance < engine::Random::Global().Range(0, 100)) return;
    buffhits::PlaySound(kSound);
    shot->DisableObj();
    // Stamped only on a break, so after a failed roll the next shot may be tried at once.
    lastActiveTime = now;
}

void HitBulletUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    auto* breaker = HeldBase<HitBulletBuffObj>(static_cast<int>(BuffData::EFFECT::HITBULLET));
    if (breaker != nullptr && equipmentBuffData != nullptr) breaker->Upgrade(equipmentBuffData->chance1);
}
