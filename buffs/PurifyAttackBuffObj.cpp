/*
 * Rolls a chance on each struck enemy and, on success, kills it and shows a flash above it.
 * Flashes go round: one is taken from purifyObjList or made new, and its clip's end brings it back
 * through PurificationEnd.
 */
#include "buffs/PurifyAttackBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/EquipmentBuffData.h"
#include "buffs/PurifyAttackPurificationObj.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

void PurifyAttackBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    purifyObjList.clear();
}

void PurifyAttackBuffObj::BuffEffect(engine::GameObject* struck) {
    EnemyObject* enemy = buffhits::EnemyOf(struck);
    if (enemy == nullptr || equipmentBuffData == nullptr || enemy->GetEnemyType() == EnemyData::EnemyType::BOSS) return;
    // A chance of 5 passes on rolls 0 to 4.
    if (engine::Random::Global().Range(0, 100) < equipmentBuffData->chance1 && !enemy->dead) Purification(enemy);
}

void PurifyAttackBuffObj::Purification(EnemyObject* enemy) {
    buffhits::PlaySound(kSound);
    if (PurifyAttackPurificationObj* flash = ShowFlash(purifyObjList, purifyPrefab, enemy->transform().position() + engine::Vector3{0, 1, 0}))
        flash->purifyAttackBuffObj = this;
    // Comes after the flash has been placed from the enemy's position.
    enemy->ForcedDead();
}

void PurifyAttackBuffObj::PurificationEnd(PurifyAttackPurificationObj* flash) {
    if (flash == nullptr) return;
    flash->gameObject()->SetActive(false);
    purifyObjList.push_back(flash);
}

void PurifyAttackPurificationObj::AnimationEnd() {
    if (purifyAttackBuffObj != nullptr) purifyAttackBuffObj->PurificationEnd(this);
}
