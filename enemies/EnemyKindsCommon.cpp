#include "enemies/EnemyKindsCommon.h"

#include "client/SoundManager.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"

namespace enemykinds {

namespace {

void SizeBox(engine::GameObject* object, float width, float height, float centreX, float centreY) {
    if (object == nullptr) return;
    if (auto* box = object->GetComponent<engine::BoxCollider2D>()) box->SetSize({width, height});
    object->transform().localPosition = {-centreX, centreY, 0};
}

}  // namespace

CharacterObject* Character() { return GameManager::instance != nullptr ? GameManager::instance->playerObj : nullptr; }

void SizeSight(EnemyObject& enemy) {
    if (const auto& row = enemy.enemyData)
        SizeBox(enemy.rangeCheckObj, row->sightWidth, row->sightHeight, row->sightCenterX, row->sightCenterY);
}

void SizeAttackRange(EnemyObject& enemy) {
    if (const auto& row = enemy.enemyData)
        SizeBox(enemy.attackRangeCheckObj, row->attackWidth, row->attackHeight, row->attackCenterX, row->attackCenterY);
}

void CountKill(int killCondition) {
    if (Player* player = LoginManager::player.get()) player->AddAchievement(killCondition, 1);
}

void PlaySound(int number) {
    if (SoundManager* sound = SoundManager::instance) sound->SoundPlay(SoundManager::SoundType::SE, number, false);
}

}  // namespace enemykinds
