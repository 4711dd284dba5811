/*
 * Rolls the equipment's chance for a dead enemy and, on success, takes an orb from the run, gives
 * it the same experience value and sends it off to the right.
 */
#include "buffs/AddExpBuffObj.h"

#include "buffs/EquipmentBuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "engine/GameObject.h"
#include "run/EnemyItemObj.h"
#include "run/GameManager.h"

void AddExpBuffObj::BuffEffect(engine::GameObject* enemy, int exp) {
    if (enemy == nullptr || equipmentBuffData == nullptr || GameManager::instance == nullptr) return;
    if (!StageBuffEffectObject::RollStrict(equipmentBuffData->chance1)) return;
    EnemyItemObj* orb = GameManager::instance->EnemyExpObjOn();
    if (orb == nullptr) return;
    // Under the enemy's parent both share one local space, so the offset below is measured from
    // the enemy.
    if (engine::Transform* parent = enemy->transform().parent()) orb->transform().SetParent(parent, false);
    orb->transform().SetLocalPosition(enemy->transform().localPosition() + engine::Vector3{1.25f, 0.2f, 0});
    orb->transform().SetLocalScale({1, 1, 1});
    orb->SetValue(exp);
    orb->MoveRight(6);
}
