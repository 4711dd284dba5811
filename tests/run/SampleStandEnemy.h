#pragma once
// Shared by the scene tests and the benchmarks: no test framework here.
#include "data/DBManager.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"

#include <memory>
#include <string>

namespace samplestand {

// The row's record placed at a world position below the scene's enemy root, with the stats and
// buffs a map gives its enemies at revision 0, in the run's live list.
inline EnemyObject* Place(GameManager& run, EnemyObject* enemy, const EnemyData& table, engine::Vector3 at) {
    if (enemy == nullptr) return nullptr;
    engine::GameObject* parent = run.gameSceneManager->enemyRoot;
    auto record = std::make_shared<EnemyData>(table);
    const engine::Vector3 root = parent->transform().position();
    record->localX = at.x - root.x;
    record->localY = at.y - root.y;
    enemy->SetData(record);
    enemy->SetPosition();
    enemy->SetStatRevise(0, 0, 0, 0, 1);
    enemy->SetBuffStat();
    enemy->SetBodyHitInfo();
    run.AddEnemyList(enemy);
    return enemy;
}

}  // namespace samplestand

// A stand enemy of the sample rows (row "100") at a world position, in play.
inline EnemyObject* SpawnSampleStand(GameManager& run, engine::Vector3 at) {
    const auto table = DBManager::instance->GetEnemyData("100");
    engine::GameObject* parent = run.gameSceneManager->enemyRoot;
    EnemyObject* enemy = table ? run.enemyKinds.Create(EnemyKindRegistry::EnemyKind(table->index), parent) : nullptr;
    return table ? samplestand::Place(run, enemy, *table, at) : nullptr;
}

// An enemy of the sample row `uid` at a world position, in play, as a map brings one on: one of the
// run's pooled enemies of that row taken back when there is one, else one made from its template.
inline EnemyObject* SpawnSampleEnemy(GameManager& run, const std::string& uid, engine::Vector3 at) {
    const auto table = DBManager::instance->GetEnemyData(uid);
    if (table == nullptr) return nullptr;
    engine::GameObject* parent = run.gameSceneManager->enemyRoot;
    EnemyObject* enemy = run.TakeSavedEnemy(uid);
    if (enemy != nullptr) {
        enemy->transform().SetParent(&parent->transform(), false);
    } else {
        enemy = run.enemyKinds.Create(EnemyKindRegistry::EnemyKind(table->index), parent);
        if (enemy == nullptr) return nullptr;
    }
    enemy->transform().SetLocalScale({1, 1, 1});
    samplestand::Place(run, enemy, *table, at);
    enemy->FreeRigidbodyConstraints();
    return enemy;
}
