#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "run/BlockData.h"
#include "run/RunPool.h"
#include "run/StageItemData.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class BlockBase;
class InfiniteModeData;
class MapData;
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
    // Slots before the end map, the next free slot, the names by slot - 1, the last index drawn
    // from a named list, and the recent random maps, oldest first.
    int mapNum = 0;
    int mapUseNum = 0;
    std::vector<std::string> mapUseIndex;
    int beforeRandomMap = -1;
    std::vector<std::string> mapNameList;
    std::vector<float> chapterMapWidth;

    // Stage values.
    std::shared_ptr<StageData> stageData;
    // Infinite mode: the level rows of the stage, in level order.
    std::shared_ptr<std::vector<std::shared_ptr<InfiniteModeData>>> infiniteModeData;
    int stage = 0;
    bool addRandomEnemy = false;
    int stageAtk = 0;
    int stageHp = 0;
    int mapAtk = 0;
    int mapHp = 0;
    int goldPerCoin = 0;
    int bossGold = 0;
    int clearGold = 0;
    int clearExp = 0;
    int scrollDropNum = 0;
    int equipDrop = 0;
    // Empty for none.
    std::vector<int> equipDropRarity;
    int beforeLevelMapNum = 0;
    int beforeLevelMapAtk = 0;
    int beforeLevelMapHP = 0;
    int tournamentBGIndex = 0;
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

    // Map gimmicks: the delay range in seconds.
    std::array<float, 2> gimmick_delay{};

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

    // Stage set-up: the stage row of the chosen stage and its values for the stage mode.
    void SetStage();
    // Infinite mode: the next level's values, or the stage row's once the level table has ended.
    void ResetStage();
    // Shortens the map gimmicks' delays as the stage number grows, not below their limits.
    void SetGimminckDelayChange();

    // Map choice: a map of a random category avoiding the recent ones; an index of the named
    // list never the same twice in a row.
    std::shared_ptr<MapData> GetRandomMapUnrepeat();
    std::shared_ptr<MapData> GetInfiniteRandomMapUnrepeat();
    int GetRandomMap();

    // An integer of the game-settings table; a missing or malformed key is logged and reads 0.
    static int GetSettingInt(const std::string& key);
    // The first two numbers of a "/" setting; missing ones read 0.
    static std::array<float, 2> GetSettingPair(const std::string& key);

private:
    // Takes the level row's map list and values (and its enemy list) for the run.
    void TakeInfiniteLevel(const InfiniteModeData& row);
    // Keeps the name among the recent ones, dropping the oldest past the repeat limit.
    void RememberRandomMap(const std::string& name);
    bool IsRecentMap(const std::string& name) const;
};
