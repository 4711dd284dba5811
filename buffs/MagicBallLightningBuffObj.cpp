/*
 * Starts a chain lightning at the enemy a ball landed on, and hides it again when the buff ends.
 * Its power and target value come from row 3 of the stage buff data, not from this buff's own row.
 */
#include "buffs/MagicBallLightningBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/ElementLightningObj.h"
#include "character/CharacterObject.h"
#include "data/DBManager.h"
#include "engine/GameObject.h"

namespace {

constexpr int kLightningRow = 3;

}  // namespace

void MagicBallLightningBuffObj::BuffEffect(engine::GameObject* enemyObject) {
    EnemyObject* enemy = buffhits::EnemyOf(enemyObject);
    const CharacterObject* character = buffhits::Character();
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageBuffData(kLightningRow) : nullptr;
    // Checked before any change, so a failed lookup leaves buffActive and the effect as they were.
    if (enemy == nullptr || character == nullptr || row == nullptr || lightning == nullptr || effectObj == nullptr) return;
    buffActive = true;
    buffhits::MoveUnder(*effectObj, buffhits::StageRootObject());
    effectObj->transform().SetPosition(enemyObject->transform().position());
    effectObj->SetActive(true);
    lightning->Init(enemy, character->GetElementAtk(static_cast<float>(row->power)), row->target);
    lightning->Active();
}

void MagicBallLightningBuffObj::BuffEnd() {
    if (effectObj != nullptr) effectObj->SetActive(false);
    buffActive = false;
}
