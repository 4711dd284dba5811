/*
 * Holds the state of a run: counters, flags, settings and pools of reusable objects. Awake claims
 * the single instance and sets the values that Init does not touch; Init resets the rest, empties
 * the pools and loads the tuning values from the settings table. The setting readers log a missing
 * or malformed entry and fall back to zero, so a bad table does not stop a run from starting.
 * During play, objects are saved in pools by kind and fetched again, and LateUpdate reports
 * changes of the character's animation state.
 */
#include "run/GameManager.h"

#include "character/CharacterObject.h"
#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "enemies/EnemyObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "online/LoginManager.h"
#include "run/BlockBase.h"
#include "run/GameSceneManager.h"
#include "run/StageRoot.h"

namespace {

// Settings in thousandths are stored as integers: 1500 and 250 become 1.5 and 0.25.
std::array<float, 2> Thousandths(const std::array<int, 2>& values) {
    return {static_cast<float>(values[0]) / 1000.0f, static_cast<float>(values[1]) / 1000.0f};
}

// The first two values of a "/" setting; missing ones read 0, a malformed setting is logged.
template <typename T, typename Parse>
std::array<T, 2> ReadSettingPair(const std::string& key, Parse parse, const char* what) {
    // Value-initialised to zeros, which is what the caller gets for a missing row or part.
    std::array<T, 2> pair{};
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetGameSettingData(key) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("Game setting {} is missing", key);
        return pair;
    }
    try {
        const auto parts = Cell::Split(row->value);
        // Parts after the second are ignored, so "3/7/9" gives 3 and 7, and "5" gives 5 and 0.
        // Values are stored one by one: if the second part fails to parse, the first is kept and
        // the second stays 0.
        for (std::size_t i = 0; i < 2 && i < parts.size(); ++i) pair[i] = parse(parts[i]);
    } catch (const std::exception&) {
        engine::Log::Error("Game setting {} is not two {}: {}", key, what, row->value);
    }
    return pair;
}

}  // namespace

// Polls the animator and calls onCharacterState only when the state's name differs from the last
// one reported. It does nothing until a listener, a character and its animator are all there.
void GameManager::LateUpdate() {
    if (!onCharacterState || playerObj == nullptr || playerObj->m_Anim == nullptr) return;
    const std::string state = playerObj->m_Anim->GetCurrentAnimatorStateInfo(0).name;
    if (state == shownCharacterState) return;
    // Remembered before the call, so the listener receives the stored name and the same state is
    // not reported again on the next frame.
    shownCharacterState = state;
    onCharacterState(shownCharacterState);
}

void GameManager::Awake() {
    // An object that fails to claim the instance stops here, before it can change the global frame
    // rate or set up its own fields.
    if (!engine::ClaimInstance(instance, this, false)) return;
    // Phones that measured under 40 frames per second at start-up play runs at 30.
    const int fps = LoginManager::checkFps < 40 ? 30 : 60;
    // The limit is exclusive: a measured 39 gives 30, while 40 gives 60.
    engine::Time::SetTargetFrameRate(fps);
    engine::Log::Info("StageFps {}", fps);
    // The values from here on are not reset by Init, so they carry over if Init runs again on the
    // same object.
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
    // A tournament boss gets a quarter of the usual time, 30 against 120. The stage mode must be
    // chosen before this object awakes.
    bossTimer = LoginManager::stageMode == StageMode::TOURNAMENT ? 30.0f : 120.0f;
    tournamentEnemyScore = tournamentMidBossScore = tournamentBossScore = 0;
}

void GameManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

// Brings the run back to its starting state. The database should be ready by now: without it each
// setting read here is logged and becomes 0.
void GameManager::Init() {
    mapWidth = 0;
    dashAttackOn = false;
    gamePlaying = true;
    pause = undying = reviving = bossOn = dashOn = false;
    dashAttackFinish = true;
    bulletTimeOn = stop = clear = rewardOn = createReward = false;
    scrollGetNum = 0;

    mapRepeatRimit = GetSettingInt("mapRepeatRimit");
    infiniteWindFieldMax = GetSettingInt("mode_infinite_windField");
    infiniteWindFieldSpeed = GetSettingInt("mode_infinite_windFiled_speed");
    infiniteSkip = GetSettingInt("mode_infinite_skip");
    infiniteSkillMax = GetSettingInt("mode_infinite_skillNum");

    // The pools are emptied along with the enemy and map lists, so nothing saved before this point
    // is handed out in the new run.
    mapItemSaveListDic.Clear();
    enemyItemSaveListDic.Clear();
    blockSaveListDic.Clear();
    enemySaveListDic.Clear();
    mapRootSaveListDic.Clear();
    enemyList.clear();
    loopMapObjects.clear();
    loopMapWidth = 0;

    sp = 0;
    maxSkillStack = 3;
    enemyAtkBuff = enemyHpBuff = enemyBulletSpeedBuff = 0;
    maxSp = 200;
    skillStack = 0;
    enemyElementImmune = {false, false, false};
    timeScale = 1;
    combo = 0;
    dashCount = 0;
    bossWarningOn = bossTimeOut = lifeCrisis = false;
    gold = 0;
    collection = 0;
    maxCollection = 10;
    maxGold = 10;
    level = 0;

    levelAddExp = GetSettingInt("stageLevelAddExp");
    exp = 0;
    maxExp = GetSettingInt("stageLevelMaxExp");
    // Called once level, experience and its maximum all have their new values, so the display does
    // not mix them with old ones.
    ShowExpAndLevel();
    windField = 0;
    scroll = {};
    scrollNum = 0;

    dailySkillMaster = false;
    revivalCount = 0;
    beforeLevelMapNum = beforeLevelMapAtk = beforeLevelMapHP = 0;

    bonusBoxCount = 0;
    bonusBoxGetNum = 0;
    maxBonusBox = GetSettingInt("maxBonusBox");
    bonusBoxGetMax = GetSettingInt("bonusBoxGetMax");
    bonusBoxChance = GetSettingInt("bonusBoxChance");
    bonusBoxRandomY = GetSettingPair("bonusBoxRandomY");
    // Delays are stored in thousandths and scaled, so 1500/3000 becomes 1.5 and 3. The vertical
    // range above is read as plain numbers; a new setting must use the reader that matches how its
    // row is written.
    bonusBoxDelay = Thousandths(GetSettingIntPair("bonusBoxDelay"));

    gimmick_startDelay = GetSettingFloat("gimmick_startDelay");
    gimmick_delay = GetSettingPair("gimmick_delay");
    gimmick_rock_randomX = Thousandths(GetSettingIntPair("gimmick_rock_randomX"));
    gimmick_rock_randomDelay = Thousandths(GetSettingIntPair("gimmick_rock_randomDelay"));
    gimmick_water_randomX = Thousandths(GetSettingIntPair("gimmick_water_randomX"));
    gimmick_meteor_randomX = Thousandths(GetSettingIntPair("gimmick_meteor_randomX"));
    gimmick_meteor_randomSpeedX = Thousandths(GetSettingIntPair("gimmick_meteor_randomSpeedX"));
    gimmick_meteor_randomSpeedY = Thousandths(GetSettingIntPair("gimmick_meteor_randomSpeedY"));
    // This pair is a count, so it stays in integers and is not scaled.
    gimmick_rock_randomNum = GetSettingIntPair("gimmick_rock_randomNum");

    // Assigned in every mode, so a flag left from an infinite run is cleared. With no stage root
    // the step is skipped.
    if (StageRoot* root = TheStageRoot()) root->infiniteModeOn = LoginManager::stageMode == StageMode::INFINITE;
}

// Null while no scene manager is linked, so callers must check the result.
StageRoot* GameManager::TheStageRoot() const {
    return gameSceneManager != nullptr ? gameSceneManager->stageRoot : nullptr;
}

// Returns 0 both for a missing row and for text that is not an integer; only the log tells these
// from a real 0. It needs no run object, only the database.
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

// Each pool is keyed by kind: blocks and items by their type, enemies by their uid. An object must
// be saved under the key it will later be asked for.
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

// Fetches a saved enemy and makes it ready for play again. The result is null when nothing usable
// is saved under the uid, and the caller then has to get an enemy some other way.
EnemyObject* GameManager::TakeSavedEnemy(const std::string& uid) {
    engine::GameObject* object = GetSavedEnemy(uid);
    EnemyObject* enemy = object != nullptr ? object->GetComponent<EnemyObject>() : nullptr;
    // Covers both an empty pool and an object without an EnemyObject; in the second case the
    // object is left as it is, not activated.
    if (enemy == nullptr) return nullptr;
    if (enemy->bodyObj != nullptr) {
        if (auto* box = enemy->bodyObj->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    }
    // The collider and the dynamic body are restored before the object is activated, so it does
    // not come back with the settings it was saved with. Init runs last, on an active enemy.
    if (enemy->m_rigidbody != nullptr) enemy->m_rigidbody->SetBodyType(engine::Rigidbody2D::BodyType::Dynamic);
    object->SetActive(true);
    enemy->Init();
    return enemy;
}

// Works like GetSettingInt, with the same fallback to 0, but parses the row's text as a float.
float GameManager::GetSettingFloat(const std::string& key) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetGameSettingData(key) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("Game setting {} is missing", key);
        return 0;
    }
    try {
        return Cell::ParseFloat(row->value);
    } catch (const std::exception&) {
        engine::Log::Error("Game setting {} is not a number: {}", key, row->value);
        return 0;
    }
}

// Serves counts as well as the thousandths pairs, which Init scales afterwards. GetSettingPair is
// for rows whose numbers are used as written.
std::array<int, 2> GameManager::GetSettingIntPair(const std::string& key) {
    return ReadSettingPair<int>(key, &Cell::ParseInt, "integers");
}

std::array<float, 2> GameManager::GetSettingPair(const std::string& key) {
    return ReadSettingPair<float>(key, &Cell::ParseFloat, "numbers");
}

