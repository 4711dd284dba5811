/*
 * Decides whether a boss can be produced for the stage or for a given map, and switches the map's
 * enemy sensor on and off.
 */
#include "run/GameManager.h"

#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/content/Templates.h"
#include "enemies/EnemyData.h"
#include "engine/GameObject.h"
#include "online/LoginManager.h"
#include "run/BossMapObj.h"
#include "run/MapEnemySensor.h"
#include "run/StageData.h"

bool GameManager::StageBossPlayable() const {
    if (!StageHasBoss()) return false;
    // A tournament's boss is this week's, not the stage row's.
    if (LoginManager::stageMode == StageMode::TOURNAMENT || stageData == nullptr) return true;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEnemyData(stageData->GetBossUid(LoginManager::stageMode))
                                                    : nullptr;
    if (row == nullptr) return false;
    const std::string kind = EnemyKindRegistry::BossKind(row->index);
    // A boss can come from a registered enemy kind or from a content template; with neither, the
    // stage counts as having no playable boss.
    return enemyKinds.Contains(kind) || engine::Application::Current()->templates().Contains(kind);
}

bool GameManager::BossMapHasBoss(const MapObject* map) const {
    const auto* bossMap = dynamic_cast<const BossMapObj*>(map);
    // A mid-boss map needs only StageHasBoss. Any other map, null included, must pass the full
    // test.
    return bossMap != nullptr && bossMap->midBoss ? StageHasBoss() : StageBossPlayable();
}

void GameManager::MapEnemySensorOn() {
    if (mapEnemySensor == nullptr) return;
    // Activated before Init, so Init runs on an active object.
    mapEnemySensor->gameObject()->SetActive(true);
    mapEnemySensor->Init();
}

void GameManager::MapEnemySensorOff() {
    if (mapEnemySensor != nullptr) mapEnemySensor->gameObject()->SetActive(false);
}
