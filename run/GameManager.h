#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "run/BlockData.h"
#include "run/RunPool.h"
#include "run/StageItemData.h"

#include <array>
#include <memory>
#include <string>

class BlockBase;
class StageData;

namespace engine {
class Camera;
}

// The run controller: the one shared object of a run, reached through its instance by everything
// that takes part in the run. Lives as long as the "Game" scene.
class GameManager : public engine::Component {
public:
    // The kinds of objects an enemy drops.
    enum class EnemyItemType {
        NONE = 0, HP, SP, GOLD, SCROLL, WEAPONSCROLL, GLOVESCROLL, RINGSCROLL, ARMORSCROLL, BOOTSSCROLL,
        NECKLACESCROLL, EXP, WINDFIELD
    };

    static inline GameManager* instance = nullptr;
    static GameManager* s_instance() { return instance; }

    // Scene links.
    engine::Camera* mainCamara = nullptr;
    engine::Camera* uiCamara = nullptr;

    // Map chain.
    engine::Vector3 mapStartPosition{-12.2f, 0, 0};
    engine::Vector3 nextMapStartPosition;
    float mapWidth = 0;
    int mapRepeatRimit = 0;
    int midBossOrder = 0;
    int clearChapter = 0;
    int chapter = 1;
    int infiniteChapter = 0;
    int lastRewardMapUseNum = 0;
    bool createReward = false;

    // Stage values.
    std::shared_ptr<StageData> stageData;
    int infiniteLevel = 1;
    int infiniteBeforeMapNum = 0;
    int infiniteBGIndex = 1;
    bool hard = false;

    // Pools.
    RunPool<StageItemData::ItemType, engine::GameObject> mapItemSaveListDic;
    RunPool<EnemyItemType, engine::GameObject> enemyItemSaveListDic;
    RunPool<BlockData::BlockType, BlockBase> blockSaveListDic;
    RunPool<std::string, engine::GameObject> enemySaveListDic;

    // Loadout totals that enemies and maps read.
    float enemyAtkBuff = 0;
    float enemyHpBuff = 0;
    float enemyBulletSpeedBuff = 0;
    std::array<bool, 3> enemyElementImmune{};

    // Run resources.
    float maxSp = 200;
    int maxSkillStack = 3;

    // Dash.
    bool dashOn = false;
    bool dashAttackOn = false;
    bool dashAttackFinish = true;

    // Falls, death and revival.
    bool undying = false;
    bool deadTimerOn = false;

    // Boss fight.
    bool bossOn = false;
    float bossAutoDamage = 0;
    float bossTimer = 120;

    // Tournament score.
    int tournamentEnemyScore = 0;
    int tournamentMidBossScore = 0;
    int tournamentBossScore = 0;

    // Effects.
    bool bulletTimeOn = false;

    // Run state.
    bool gamePlaying = false;
    bool playerStop = false;
    bool pause = false;
    bool attackOn = false;
    float timeScale = 1;
    bool stop = false;
    bool clear = false;
    bool rewardOn = false;
    bool autoAttackCheck = true;

    // The creation step: claims the instance and sets the frame rate and the run's first values.
    void Awake() override;
    void OnDestroy() override;
    // Resets the run state and empties the pools; called by the scene's start-up sequence.
    void Init();

    // Pools: put back a switched-off object, or take the oldest of a key (nullptr when none).
    void SaveEnactiveBlock(BlockData::BlockType blockType, BlockBase* block);
    BlockBase* GetSavedBlock(BlockData::BlockType blockType);
    void SaveEnactiveMapItem(StageItemData::ItemType itemType, engine::GameObject* item);
    engine::GameObject* GetSavedMapItem(StageItemData::ItemType itemType);
    void SaveEnactiveEnemyItem(EnemyItemType itemType, engine::GameObject* item);
    engine::GameObject* GetSavedEnemyItem(EnemyItemType itemType);
    void SaveEnactiveEnemy(const std::string& uid, engine::GameObject* enemy);
    engine::GameObject* GetSavedEnemy(const std::string& uid);

    bool GetGamePlaying() const { return gamePlaying; }
    bool GetBossOn() const { return bossOn; }
    void SetBossOn(bool v) { bossOn = v; }
    float GetTimeScale() const { return timeScale; }
    void SetTimeScale(float v) { timeScale = v; }
    bool GetPlayerStop() const { return playerStop; }
    void SetPlayerStop(bool v) { playerStop = v; }
    bool GetPause() const { return pause; }
    void SetPause(bool v) { pause = v; }
    bool GetDashOn() const { return dashOn; }
    bool GetUndying() const { return undying; }
    bool GetDashAttackFinish() const { return dashAttackFinish; }
    void SetDashAttackFinish(bool v) { dashAttackFinish = v; }
    bool GetStop() const { return stop; }
    void SetStop(bool v) { stop = v; }
    bool GetHard() const { return hard; }
    void SetHard(bool v) { hard = v; }
    float GetEnemyHpBuff() const { return enemyHpBuff; }
    float GetEnemyAtkBuff() const { return enemyAtkBuff; }
    float GetEnemyBulletSpeedBuff() const { return enemyBulletSpeedBuff; }
    int GetChapter() const { return chapter; }
    int GetClearChapter() const { return clearChapter; }
    int GetInfiniteChapter() const { return infiniteChapter; }
    std::array<bool, 3>& GetEnemyElementImmune() { return enemyElementImmune; }
    float GetMaxSP() const { return maxSp; }
    void AddMapData(const std::string&) {}

    // An integer of the game-settings table; a missing or malformed key is logged and reads 0.
    static int GetSettingInt(const std::string& key);
};
