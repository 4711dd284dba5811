#include "run/GameManager.h"

#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "engine/Log.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "online/LoginManager.h"
#include "run/BlockBase.h"

void GameManager::Awake() {
    if (!engine::ClaimInstance(instance, this, false)) return;
    // Phones that measured under 40 frames per second at start-up play runs at 30.
    const int fps = LoginManager::checkFps < 40 ? 30 : 60;
    engine::Time::SetTargetFrameRate(fps);
    engine::Log::Info("StageFps {}", fps);
    midBossOrder = 0;
    clearChapter = 0;
    chapter = 1;
    infiniteChapter = 0;
    lastRewardMapUseNum = 0;
    autoAttackCheck = true;
    infiniteLevel = 1;
    bossAutoDamage = 0;
    deadTimerOn = false;
    infiniteBeforeMapNum = 0;
    infiniteBGIndex = 1;
    bossTimer = LoginManager::stageMode == 6 ? 30.0f : 120.0f;
    tournamentEnemyScore = tournamentMidBossScore = tournamentBossScore = 0;
}

void GameManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

void GameManager::Init() {
    mapWidth = 0;
    dashAttackOn = false;
    gamePlaying = true;
    pause = undying = bossOn = dashOn = false;
    dashAttackFinish = true;
    bulletTimeOn = stop = clear = rewardOn = createReward = false;
    mapRepeatRimit = GetSettingInt("mapRepeatRimit");
    mapItemSaveListDic.Clear();
    enemyItemSaveListDic.Clear();
    blockSaveListDic.Clear();
    enemySaveListDic.Clear();
    maxSkillStack = 3;
    enemyAtkBuff = enemyHpBuff = enemyBulletSpeedBuff = 0;
    enemyElementImmune = {false, false, false};
    maxSp = 200;
    timeScale = 1;
}

int GameManager::GetSettingInt(const std::string& key) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetGameSettingData(key) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("Game setting {} is missing", key);
        return 0;
    }
    try {
        return row->GetIntValue();
    } catch (const std::exception&) {
        engine::Log::Error("Game setting {} is not an integer: {}", key, row->value);
        return 0;
    }
}

void GameManager::SaveEnactiveBlock(BlockData::BlockType blockType, BlockBase* block) { blockSaveListDic.Save(blockType, block); }
BlockBase* GameManager::GetSavedBlock(BlockData::BlockType blockType) { return blockSaveListDic.Get(blockType); }
void GameManager::SaveEnactiveMapItem(StageItemData::ItemType itemType, engine::GameObject* item) {
    mapItemSaveListDic.Save(itemType, item);
}
engine::GameObject* GameManager::GetSavedMapItem(StageItemData::ItemType itemType) { return mapItemSaveListDic.Get(itemType); }
void GameManager::SaveEnactiveEnemyItem(EnemyItemType itemType, engine::GameObject* item) {
    enemyItemSaveListDic.Save(itemType, item);
}
engine::GameObject* GameManager::GetSavedEnemyItem(EnemyItemType itemType) { return enemyItemSaveListDic.Get(itemType); }
void GameManager::SaveEnactiveEnemy(const std::string& uid, engine::GameObject* enemy) { enemySaveListDic.Save(uid, enemy); }
engine::GameObject* GameManager::GetSavedEnemy(const std::string& uid) { return enemySaveListDic.Get(uid); }
