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

// A stand enemy of the sample rows (row "100") at a world position, in play.
inline EnemyObject* SpawnSampleStand(GameManager& run, engine::Vector3 at) {
    const auto table = DBManager::instance->GetEnemyData("100");
    engine::GameObject* parent = run.gameSceneManager->enemyRoot;
    EnemyObject* enemy = table ? run.enemyKinds.Create(EnemyKindRegistry::EnemyKind(table->index), parent) : nullptr;
    if (enemy == nullptr) return nullptr;
    auto record = std::make_shared<EnemyData>(*table);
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
