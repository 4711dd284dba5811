#include "run/BossMapObj.h"

#include "data/DBManager.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"
#include "run/StageData.h"

void BossMapObj::MapEventStart() {
    if (bossObj == nullptr) CreateBoss();
    if (midBoss && bossObj != nullptr) {
        if (auto* boss = bossObj->GetComponent<EnemyObject>()) boss->bossAppear = true;
    }
    if (endMapCheckObj != nullptr) endMapCheckObj->SetActive(false);
}

void BossMapObj::CreateBoss() {
    GameManager* run = GameManager::instance;
    if (run == nullptr) return;
    if (LoginManager::stageMode == 5) midBoss = true;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEnemyData(bossUid) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("Boss map {}: boss {} has no enemy row", mapName, bossUid);
        return;
    }
    EnemyObject* boss = run->enemyKinds.Create(EnemyKindRegistry::BossKind(row->index), run->EnemyRoot());
    if (boss == nullptr) return;
    bossObj = boss->gameObject();
    bossObj->transform().localScale = {1, 1, 1};
    if (midBoss) bossObj->transform().localPosition = {-7, 0, 0};
    boss->SetData(std::make_shared<EnemyData>(*row));
    boss->midBoss = midBoss;
    boss->SetStatRevise(stageAtk, stageHp, mapAtk, mapHp, mapIndex);
    boss->scrollDropNum = run->stageData != nullptr ? run->stageData->scrollDropNum : 0;
    for (int element = 1; element <= 3; ++element) {
        if (run->enemyElementImmune[static_cast<std::size_t>(element - 1)]) boss->SetElementImmuneOn(element, true);
    }
    boss->chapter = chapter;
    boss->Init();
    // The boss root, the tournament aura and the boss music join here with the boss fight.
}
