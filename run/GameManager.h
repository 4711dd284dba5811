#pragma once
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Decimal.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "enemies/EnemyKindRegistry.h"
#include "run/BlockData.h"
#include "run/ChapterWidths.h"
#include "run/MapSlots.h"
#include "run/RunPool.h"
#include "run/StageItemData.h"
#include "shop/ConfirmPurchaseData.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class BlockBase;
class BossMapObj;
class BossTimer;
class CameraShake;
class CharacterObject;
class DamageRoot;
class EnemyItemObj;
class EnemyDeadEffect;
class EnemyObject;
class EquipmentBuffData;
class GameResultUI;
class GameSceneManager;
class Gimmick_bonusBox;
class Gimmick_leaf;
class Gimmick_meteor;
class Gimmick_rock;
class Gimmick_sandstorm;
class Gimmick_water;
class RunLoadout;
class InfiniteModeData;
class MapData;
class MapEnemySensor;
class MapObj;
class MapObject;
class RewardMapObj;
class ScreenTargetSensor;
class StageBuffData;
class StageData;
class StageRoot;
class TutorialObj;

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

    // The side of a buff's owner: the character's own, or an enemy's debuff.
    enum class SIDE { PLAYER = 0, ENEMY = 1 };

    static inline GameManager* instance = nullptr;
    static GameManager* s_instance() { return instance; }

    // Scene links.
    engine::Camera* mainCamara = nullptr;
    engine::Camera* uiCamara = nullptr;
    GameSceneManager* gameSceneManager = nullptr;
    // The running stage tutorial, or none.
    TutorialObj* tutorialObj = nullptr;
    // Set once the run loadout has made the character.
    CharacterObject* playerObj = nullptr;
    EnemyObject* bossObj = nullptr;
    // The boss countdown; the in-run screen's when none is linked.
    BossTimer* bossTimerUI = nullptr;
    // The character, its weapon and the run's buffs.
    RunLoadout* runLoadout = nullptr;
    // Gathers the enemies for the map-wide skill; shown only while that skill runs.
    MapEnemySensor* mapEnemySensor = nullptr;
    ScreenTargetSensor* screenTargetSensor = nullptr;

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
    ChapterWidths chapterMapWidth;
    // The start map template used when the stage row's start map is no map file.
    int startMapIndex = 0;
    // The maps placed so far, oldest first, by slot; a released map's entry is null.
    MapSlots mapObjects;
    // Told each map placed in the chain, with its slot.
    std::function<void(const std::string& mapName, int slot)> onMapChained;
    // The character reached a reward map's stop; whether its buff shop opened.
    std::function<void(const std::string& mapName, bool shopOpened)> onRewardStop;
    // Told of each buff shop deal: the offered stage buff uids in place order (0 for an empty
    // place), and whether it is the ten-offer pick.
    std::function<void(const std::vector<int>& uids, bool multi)> onBuffDeal;
    // The character's animator shows another state (seen once a frame, after the frame's updates).
    std::function<void(const std::string& state)> onCharacterState;
    // A hit took the character's life: its kind, the damage and the life left.
    std::function<void(const std::string& kind, const engine::Decimal& damage, const engine::Decimal& life)> onCharacterHit;
    // An enemy joined the run; an enemy died, with the drops it threw (potions, orbs, coins, scrolls).
    std::function<void(const EnemyObject& enemy)> onEnemySpawned;
    std::function<void(const EnemyObject& enemy, const std::array<int, 4>& drops)> onEnemyKilled;
    // The character's main skill acted, or ended: its kind.
    std::function<void(const std::string& kind)> onSkillUse;
    std::function<void(const std::string& kind)> onSkillEnd;
    // A weapon combo step started (scheme, step); a stage buff fired a projectile (buff uid, what);
    // a hit met a guard tap (parried, guarded or failed, and the hit's kind).
    std::function<void(const std::string& scheme, int step)> onCombo;
    std::function<void(int buffUid, const std::string& what)> onBuffShot;
    std::function<void(const std::string& result, const std::string& kind)> onGuard;
    // A first-appearance card opened: its kind (as ShowNewAppearInfo takes it) and the key it shows.
    std::function<void(int type, const std::string& uid)> onNewAppearShown;
    // A boss's act: "boss" (its entrance), "pattern" (each pattern drawn, by number), "death".
    std::function<void(const EnemyObject& boss, const char* className, const char* act, int pattern)> onBossAct;
    // The state last told to onCharacterState.
    std::string shownCharacterState;
    // The loop maps of the running boss fight (at most two, recycled in turn) and their width.
    std::vector<MapObject*> loopMapObjects;
    float loopMapWidth = 0;
    int nowMidBossOrder = 0;
    int endMapIndex = 0;
    RewardMapObj* lastRewardMapObject = nullptr;
    // The end map, when it is built from a map file.
    BossMapObj* bossMapObj = nullptr;

    // Live enemies, in the order they were placed, and the kinds maps create them from.
    std::vector<EnemyObject*> enemyList;
    EnemyKindRegistry enemyKinds;
    // The idle drops by kind (the gold pool holds wind energy in infinite mode).
    std::vector<engine::Handle<EnemyItemObj>> enemyGoldObjList;
    std::vector<engine::Handle<EnemyItemObj>> enemyExpObjList;
    std::vector<engine::Handle<EnemyItemObj>> enemyPotionObjList;
    std::vector<engine::Handle<EnemyItemObj>> enemyScrollObjList;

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
    // Released ordinary maps by map name, switched off with their decorations and tutorial points.
    RunPool<std::string, MapObj> mapRootSaveListDic;

    // Loadout totals that enemies and maps read.
    float enemyAtkBuff = 0;
    float enemyHpBuff = 0;
    float enemyBulletSpeedBuff = 0;
    std::array<bool, 3> enemyElementImmune{};

    // Run resources.
    engine::Decimal sp;
    float maxSp = 200;
    int skillStack = 0;
    int maxSkillStack = 3;
    int gold = 0;
    int maxGold = 10;
    int level = 0;
    int levelAddExp = 0;
    int exp = 0;
    int maxExp = 0;
    int collection = 0;
    int maxCollection = 10;
    // Scrolls picked up, one count per equipment slot.
    std::array<int, 6> scroll{};
    int scrollNum = 0;
    int scrollGetNum = 0;
    int enemyKillCount = 0;
    int bossKillCount = 0;
    int combo = 0;
    int infiniteSkip = 0;
    int infiniteSkillMax = 0;

    // Dash and wind field: the wind energy gathered and the energy that fills the gauge.
    int windField = 0;
    int infiniteWindFieldMax = 0;
    int dashCount = 0;
    bool dashOn = false;
    bool dashAttackOn = false;
    bool dashAttackFinish = true;
    // Physics time at which the last dash began.
    float lastDash = 0;
    // A dash: the character's own dash and the dash-speed scroll. With no added time it lasts
    // until DashStop; a dash already on, or refused by the character's cool-down, starts nothing.
    void Dash(float duration);
    void DashStop();
    engine::Routine DashStart(float addTime);
    engine::RoutineHandle dashRoutine;
    // Infinite mode's wind field on the run's side: the dash at the wind-field speed, kept as the
    // dash routine.
    int infiniteWindFieldSpeed = 0;
    void InfiniteWindField(float duration);
    void InfiniteWindFieldStop();
    engine::Routine InfiniteWindFieldStart(float addTime);

    // Falls, death and revival.
    bool undying = false;
    // From a death that a revival answers until the character runs again or the run is lost.
    bool reviving = false;
    bool deadTimerOn = false;
    int revivalCount = 0;
    bool lifeCrisis = false;
    // What answers a death, in the order they are tried.
    enum class RevivalSource { NONE, EQUIPMENT_BUFF, STAGE_BUFF, ABILITY, POPUP };
    static RevivalSource ChooseRevivalSource(bool equipmentRevivalOn, bool stageRevivalOn, int abilityRevival,
                                             int revivalCount);
    // A fifth of the maximum life, all of it on a hard stage. On other stages trap endurance and
    // a wing that fired take their percents off; together past 100 % they leave 0, never a heal.
    static int FallCost(int maxLife, bool hard, int endureTrap, bool wingFired, int wingPower);
    // The character fell into a pit (fall) or its life ran out.
    void CharacterDead(bool fall);
    // The revival bought: the offer closes as taken, the character heals by the game setting
    // "revival_healLife" percent of its maximum life and is invincible for 5 s, then revives.
    void PopupRevivalSuccess();
    // The revival offer declined: the run is lost.
    void PopupRevivalFail();
    // Boss fights: the sliver of life the last automatic tick left lasts 2 s unless healed.
    engine::Routine DeadTimerStart();
    // The red low-life edge; the boss time-out's edge stays while it shows.
    void SetLifeCrisis(bool on);
    // The clear blocks of the current and the previous map cover the pits while on.
    void SetClearBlock(bool on);
    // The red screen edges of low life and of the boss time-out, as the in-run screen shows them.
    bool redSkinOn = false;
    bool redTimerSkinOn = false;
    void ShowRedSkins();

    // Boss fight.
    bool bossOn = false;
    // The boss fight scrolls the stage.
    bool moveBoss = false;
    float bossAutoDamage = 0;
    float bossTimer = 120;
    bool bossWarningOn = false;
    bool bossTimeOut = false;
    bool midBossFight = false;
    bool gimmickOn = true;
    int tournametBossAutoDamage = 0;
    float tournametBossAutoDamageUpTime = 0;
    // The boss approach: the character walks to the boss place, then the warning.
    void EnterBossMap();
    // The warning, once; the boss comes in when it ends (at once while the run screen has none).
    void BossStageReady();
    void BossAppear();
    // Each boss when its entrance ends: the fight and its timer begin.
    void BossMapRunStart(bool midBoss, bool run);
    void BossTimerOn();
    // The boss timer ran out: automatic damage on the character until the boss dies.
    void TimeOver();
    // A late mid boss's death ends the time-out's damage.
    void BossTimerOff();
    void ClearBoss(bool midBoss, int bossChapter);
    // A mid boss that cannot be made is passed as beaten, so its stage goes on.
    void PassMidBoss(BossMapObj& map);
    // The automatic damage per second of a time-out outside the tournament's final boss.
    static int TimeOutDamage(int maxLife, int stageNumber);
    // The tournament final boss's damage per second after whole seconds of time-out.
    static float TournamentTimeOutDamage(float autoDamage, int seconds);

    // Tournament score: the damage dealt, as three counters whose sum is the run's score.
    int tournamentEnemyScore = 0;
    int tournamentMidBossScore = 0;
    int tournamentBossScore = 0;
    void AddTournamentBossScore(int add);
    void AddTournamentEnemyScore(int add);
    void AddTournamentMidBossScore(int add);
    void SetTournamentScoreUI();
    int GetTournamentResultScore() const { return tournamentEnemyScore + tournamentMidBossScore + tournamentBossScore; }
    // The week's best run scores, highest first and at most five, with the score put in after the
    // equal ones already there.
    static void FileTournamentScore(std::vector<int>& bestScores, int score);

    // Map gimmicks: the first delay and the delay range in seconds, and the random ranges of the
    // rock, water and meteor gimmicks (seconds and world units).
    float gimmick_startDelay = 0;
    std::array<float, 2> gimmick_delay{};
    std::array<float, 2> gimmick_rock_randomX{};
    std::array<float, 2> gimmick_rock_randomDelay{};
    std::array<int, 2> gimmick_rock_randomNum{};
    std::array<float, 2> gimmick_water_randomX{};
    std::array<float, 2> gimmick_meteor_randomX{};
    std::array<float, 2> gimmick_meteor_randomSpeedX{};
    std::array<float, 2> gimmick_meteor_randomSpeedY{};

    // Bonus box: per-thousand chance, the height range and the delay range in seconds.
    int maxBonusBox = 0;
    int bonusBoxCount = 0;
    int bonusBoxGetMax = 0;
    int bonusBoxChance = 0;
    int bonusBoxGetNum = 0;
    std::array<float, 2> bonusBoxRandomY{};
    std::array<float, 2> bonusBoxDelay{};
    std::string gimmick_bonusBoxPrefab = "Gimmick/BonusBox";
    // The one leaf, made at its first launch; the free rocks and meteors, which come back after
    // their fall.
    std::string gimmick_leafPrefab = "Gimmick/Leaf";
    Gimmick_leaf* gimmick_leaf = nullptr;
    // Every sandstorm made so far, a hidden one used again; the one water stream.
    std::string gimmick_sandstormPrefab = "Gimmick/Sandstorm";
    std::vector<Gimmick_sandstorm*> gimmick_sandstormList;
    std::string gimmick_waterPrefab = "Gimmick/Water";
    Gimmick_water* gimmick_water = nullptr;
    std::string gimmick_rockPrefab = "Gimmick/Rock";
    std::vector<Gimmick_rock*> gimmick_rockList;
    std::string gimmick_meteorPrefab = "Gimmick/Meteor";
    std::vector<Gimmick_meteor*> gimmick_meteorList;
    void ReturnGimmickRock(Gimmick_rock* rock);
    void ReturnGimmickMeteor(Gimmick_meteor* meteor);
    // The one box, made at the first launch.
    Gimmick_bonusBox* gimmick_bonusBox = nullptr;
    engine::RoutineHandle bonusBoxCoroutine;
    // The box sent across the screen after its delay.
    engine::Routine BonusBoxOn();
    // A caught box counts up to the run's cap.
    void GetBonusBox();
    // The run's end: no more boxes and gimmicks are sent.
    void StopGimmickRoutines();
    // Each act of a map gimmick or the bonus box, for the run's lines: what happened, to which
    // gimmick, a number and a word of what it met or gave.
    struct GimmickAct {
        std::string event;
        std::string gimmick;
        double value = 0;
        std::string item;
    };
    std::function<void(const GimmickAct&)> onGimmick;
    void ReportGimmick(std::string event, std::string gimmick, double value = 0, std::string item = {});

    // Effects.
    bool bulletTimeOn = false;
    // The floating numbers, made when the first one shows.
    DamageRoot* damageRoot = nullptr;
    DamageRoot* DamageNumbers();
    // A number of at least 1 at a world position; a critical one shakes the camera.
    void ShowDamage(engine::Vector3 position, float damage, int damageType);
    void ShowDamageString(engine::Vector3 position, const std::string& damageString, int damageType);
    void ShowHealString(engine::Vector3 position, const std::string& healString, int damageType);
    // The first-appearance card of an enemy (0), a boss (1), a map gimmick (2) or an item (3); time
    // stands still until it is closed. Met while another card is open, it waits for that card to
    // close and shows then, in the order met.
    void ShowNewAppearInfo(int type, const std::string& uid);
    // The open card has closed: the next waiting card, if any, shows.
    void ShowWaitingAppearInfo();
    std::vector<std::pair<int, std::string>> waitingAppearCards;
    // The run's camera shake, made on the main camera when the first shake starts.
    CameraShake* cameraShake = nullptr;
    engine::RoutineHandle cameraShakeRoutine;
    // Only while vibration is on; a new shake replaces the running one.
    void CameraShakeStart(float duration, float strength);
    // One shake; named apart from the shake component's class.
    engine::Routine ShakeCamera(float duration);
    void CheckBulletTime();
    void FinishBulletTime();
    std::vector<engine::Action> delayedActionList;
    void AddDelayedAction(const engine::Action& action);
    void PlayDelayedAction();
    // The warning marks of approaching enemies: idle ones, their template and their parent.
    std::vector<engine::GameObject*> appearWarningList;
    std::string appearWarningPrefab = "Run/AppearWarning";
    engine::GameObject* warningRoot = nullptr;
    engine::GameObject* AppearWarningOn(engine::Vector3 position);
    void AppearWarningOff(engine::GameObject* appearWarning);
    // Death bursts: an idle one from the pool, else a new one from its template under the stage
    // root, put at the place and played; a finished one is hidden and goes back to the pool.
    std::vector<EnemyDeadEffect*> enemyDeadEffectList;
    std::string enemyDeadEffectPrefab = "Run/EnemyDeadEffect";
    EnemyDeadEffect* EnemyDeadEffectOn(engine::Vector3 position);
    void EnemyDeadEffectOff(EnemyDeadEffect* effect);
    bool dailySkillMaster = false;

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

    // Run end: the result screen may be left once the equipment grant is done.
    bool getAllEquipment = false;
    int infiniteModeDistance = 0;
    int bestInfiniteDistance = 0;
    // Made under the in-run screen when the result is first shown.
    GameResultUI* gameResultUI = nullptr;
    GameResultUI* ResultScreen();
    // The run's end as granted: told once the profile has been saved.
    struct RunResult {
        bool win = false;
        float mapProgress = 0;
        int clearChapter = 0;
        int distance = 0;
        int gold = 0;
        int boxGold = 0;
        int jewels = 0;
        int clearExp = 0;
        int stageExp = 0;
        std::vector<std::string> equipUids;
        std::vector<int> equipRarities;
        std::array<int, 6> stones{};
        std::string bonusItemUid;
        int bonusItemNum = 0;
        std::string bonusEquipUid;
        int bonusEquipRarity = 0;
        bool dungeonEvent = false;
        // The piggy bank before the run's chapters went in; level -1 when nothing went in.
        bool piggyBankAdded = false;
        int piggyBankLevel = -1;
        int piggyBankStack = 0;
        int piggyBankAdd = 0;
    };
    RunResult runResult;
    std::function<void(const RunResult&)> onRunEnd;
    // Hands the equipment lines of the run's end to the item grant and calls back once it ends; the
    // gateway's zero-price chain unless a test or driver sets another.
    std::function<void(std::vector<ConfirmPurchaseData>, std::function<void()>)> grantItems;

    // The creation step: claims the instance and sets the frame rate and the run's first values.
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // Resets the run state, reads the run's settings and empties the pools; called by the scene's
    // start-up sequence.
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
    // One of the pooled enemies of the uid made ready for play again (its body's box on, its body
    // dynamic, active, initialised), or none.
    EnemyObject* TakeSavedEnemy(const std::string& uid);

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
    const engine::Decimal& GetSP() const { return sp; }
    const std::shared_ptr<StageData>& GetStageData() const { return stageData; }
    void SetStageData(const std::shared_ptr<StageData>& row) { stageData = row; }
    void AddMapData(const std::string&) {}

    // Stage set-up: the stage row of the chosen stage and its values for the stage mode, the start
    // map, the stage tutorial and the background. Answers false when the chosen stage has no row.
    bool SetStage();
    // Infinite mode: the next level's values, or the stage row's once the level table has ended.
    void ResetStage();
    // Shortens the map gimmicks' delays as the stage number grows, not below their limits.
    void SetGimminckDelayChange();

    // The map gimmicks of the stage's background, launched one after another.
    engine::Routine MapGimmick();
    // The gimmick of a background index (none for 0 and above 5), rocks one after another.
    engine::Routine LaunchGimmick(int background);
    // The background whose gimmick the stage mode launches.
    int GimmickBackgroundIndex() const;

    // Map choice: a map of a random category avoiding the recent ones; an index of the named
    // list never the same twice in a row.
    std::shared_ptr<MapData> GetRandomMapUnrepeat();
    std::shared_ptr<MapData> GetInfiniteRandomMapUnrepeat();
    // The map a fixed infinite section names for the slot being filled: its names one a slot in
    // turn, from the section's first slot; none when the library lacks it.
    std::shared_ptr<MapData> FixedSectionMap(const InfiniteModeData& level) const;
    int GetRandomMap();

    // Map chaining: fills the next slot (the end map past the last); adds or recycles a loop map
    // in a boss fight; adds the reward map after a beaten mid boss.
    void CreateMap();
    void CreateLoopMap();
    void CreateRewardMap(bool midBoss);
    void BonusBoxGimmickCheck();
    void AddEnemyList(EnemyObject* enemy);
    void RemoveEnemyList(EnemyObject* enemy);
    // Before a boss: the live enemies walk off the screen (those already far left are switched
    // off) and the live list is emptied.
    void ClearEnemy();
    // Every enemy death: the kill buffs.
    void EnemyDead();
    // Of the enemies on the screen, the one farthest ahead (the first listed of equals), or none.
    EnemyObject* GetXFarEnemy() const;
    // The enemies of the two maps around the character stop or go on.
    void MapEnemyStop(bool stop);
    // A drop of the kind: an idle one from its pool, else a new one from its template. The caller
    // parents, places and throws it.
    EnemyItemObj* EnemyGoldObjOn();
    EnemyItemObj* EnemyExpObjOn();
    EnemyItemObj* EnemyPotionObjOn();
    EnemyItemObj* EnemyScrollObjOn();
    // A collected drop back to its pool, hidden.
    void EnemyGoldObjOff(EnemyItemObj* gold);
    void EnemyExpObjOff(EnemyItemObj* exp);
    void EnemyPotionObjOff(EnemyItemObj* potion);
    void EnemyScrollObjOff(EnemyItemObj* scroll);
    // The map-wide skill: the sensor starts empty when shown and gathers what comes into its area.
    void MapEnemySensorOn();
    void MapEnemySensorOff();
    // Tournaments always end on a boss; other stages when their mode's boss uid names one.
    bool StageHasBoss() const;
    // A boss that can come: the stage has one and somebody builds its kind. The triggers treat a
    // boss nobody builds as no boss, so such a stage ends at its end map.
    bool StageBossPlayable() const;
    // The boss-map triggers' "the stage has a boss" for this map: a mid-boss map's fight is met
    // whenever the stage has a boss (a mid boss that cannot be made is passed at its entrance);
    // any other boss map's only when its boss can come.
    bool BossMapHasBoss(const MapObject* map) const;
    // The scene's parent of placed enemies, or none before the scene root is linked.
    engine::GameObject* EnemyRoot() const;

    // An integer of the game-settings table; a missing or malformed key is logged and reads 0.
    static int GetSettingInt(const std::string& key);
    // The first two numbers of a "/" setting; missing ones read 0.
    static std::array<float, 2> GetSettingPair(const std::string& key);
    // The first two integers of a "/" setting; missing ones read 0.
    static std::array<int, 2> GetSettingIntPair(const std::string& key);
    // A decimal number of the game-settings table; a missing or malformed key is logged and reads 0.
    static float GetSettingFloat(const std::string& key);

    // The current tournament's map number: this week's entry of its map list, 1 past the list.
    static int GetTournamentMapNumber();

    // The scene's stage root, or none before the scene root is linked.
    StageRoot* TheStageRoot() const;

    // ---- Run resources ----
    void AddGold(int amount);
    int GetGold() const { return gold; }
    // Boss gold half a second after the boss dies, doubled in the daily dungeon.
    void AddBossGold();
    void AddSP(const engine::Decimal& amount);
    bool UseSkillPoint(float useSp);
    bool UseSkillPoint(int useSp);
    // Takes the damage out of the skill points; answers the part they could not cover.
    int UseManaShield(const engine::Decimal& damage);
    void AddSkillStack();
    void AddSkillStack(int n);
    void UseSkillStack(int useStack);
    void AddExp(int amount);
    // The exp the next in-run level costs.
    int LevelExp() const { return maxExp + level * levelAddExp; }
    bool CheckLevelUpable() const { return exp >= LevelExp(); }
    // Buys one level; answers whether the next one is affordable too.
    bool UseExp();
    int GetExp() const { return exp; }
    void AddScroll(int type, int num);
    void AddScrollNum(int num) { scrollNum += num; }
    const std::array<int, 6>& GetScroll() const { return scroll; }
    // An ordinary enemy leaves the run's last scroll to a boss.
    bool CheckScrollDropable(bool boss) const { return scrollGetNum < scrollDropNum - (boss ? 0 : 1); }
    int GetRemainScrollNum() const { return scrollDropNum - scrollGetNum; }
    void AddScrollGetNum(int num) { scrollGetNum += num; }
    void AddCollection(int amount);
    // Wind energy: a full gauge carries the character in a wind field unless one or a dash runs;
    // what is left over stays in the gauge.
    void AddWindFieldItem(int value);
    // Wind energy per unit in the current infinite level; past the level table, the last level's.
    int InfiniteItemValue() const;
    void AddEnemyKill() { ++enemyKillCount; }
    void AddBossKill() { ++bossKillCount; }
    // The buffs the run owns, kept by the run's loadout; empty before it exists.
    const std::map<int, std::shared_ptr<StageBuffData>>& GetStageBuffDic() const;
    const std::map<int, std::shared_ptr<EquipmentBuffData>>& GetEquipmentBuffDic() const;
    std::shared_ptr<StageBuffData> GetStageBuff(int uid) const;
    void RemoveStageBuff(int uid);
    void RemoveEquipmentBuff(int uid);
    bool SkillAbleCheck() const;
    // The skill button: the character's active skill, only while it may run.
    void Skill();
    // A press of the skill button would start the skill now.
    bool SkillReady() const;

    // ---- Reward pauses ----
    // The buff shop opens; the stage and the character stop and time stands still until it closes.
    void RewardOn(bool free, const engine::Action& closeAction);
    // The buff shop as a shop; in infinite mode past the first chapter the background set moves on.
    void RewardShopOn(int startStage, const engine::Action& closeAction);
    void MultiRewardOn(const engine::Action& closeAction);
    // A reward screen has closed: the stage and the character move again, at time scale 1 once
    // nothing else holds the time.
    void RewardOff();
    // Time scale 1 again unless something still holds the run still: the reward stop or the pause,
    // the buff shop (its opening cover included) or a first-appearance card. Each of them lets go
    // through here, so whichever closes last lets the run go on.
    void ResumeTimeUnlessHeld();
    // Infinite mode, after the shop: the recent maps and the last reward map take the level's
    // background set for their blocks.
    void ChangeMapBlock();
    // Outside infinite mode, the minimap's shop point of the chapter shows.
    void SetBuffShopMinimap(int chapter);

    // ---- Run end ----
    // Ends the run once, as a win or a loss: records, then the rewards and the result screen.
    void GameEnd(bool win);
    // The treasure's end: a short slow-down, then a win.
    void DelayedGameEnd();
    void ClearChapter(int clear, int moveSpeed);
    float GetMapProgress(bool bossStage, bool win) const;
    void GetItemEnd();
    static int GetClearGold() { return 0; }
    static int GetClearExp() { return 100; }
    // The gold dungeon's gold for the coins collected: by the map count of the stage the player has
    // reached, over the setting "stage_gold_divide" (0 gives none).
    static int GoldDungeonGold(int collected);
    // Share of the stage's full-clear exp the run earned; doubled for a daily-dungeon win, 1.3 for a loss.
    int ClearExpReward(float progress, bool win) const;
    // Equipment drops for the progress; draw is a number from 0 to 99.
    int EquipDropCount(float progress, bool win, float abilityEquipDropUp, int draw) const;
    // The scroll dungeon's slot of the day (1 weapon ... 6 necklace) for the server time; 0 on the
    // game's Sunday, which begins at 05:00 like every game day.
    static int ScrollDungeonSlot(engine::DateTime serverTime);
    // The infinite-mode distance score; lastDistance when the chapter widths or the level table do
    // not reach the current chapter yet.
    static int InfiniteDistanceScore(int clearChapter, const ChapterWidths& chapterMapWidth, float rootX, int level,
                                     const std::vector<int>& chapterNumList, int beforeLevelChapter, int lastDistance);

private:
    // What the dash and the wind field share: their start before the routine, the routine at the
    // dash or the wind-field speed, and their stop.
    void BeginDash();
    engine::Routine DashRoutine(float addTime, bool windField);
    void EndDash(bool windField);
    // The exp of the level being bought and the level shown from 1.
    void ShowExpAndLevel();
    // The stage and the character stop and time stands still.
    void HoldForReward();
    // Falls, death and revival.
    void CharacterFall();
    void CharacterDeath();
    // The run ends lost: the end, the life shown empty, the game-over screen; after a death
    // (not a fall) the character plays its death clip to the end.
    void RunLost(bool death);
    engine::Routine UndyingEnd(float seconds);
    engine::Routine DelayedRevivalPopupOn();
    engine::Routine DelayedRevival(float delay, std::function<void()> revivalAction);
    engine::RoutineHandle undyingRoutine;
    engine::Routine TournamentAddTimeoutDamage();
    engine::RoutineHandle timeoutDamageRoutine;

    engine::Routine DelayedAddBossGold();
    engine::Routine SlowEndEffect();
    engine::Routine ResultOnDelayed(bool win);
    // The run's rewards, granted to the profile; the result screen is told from runResult.
    void GrantRewards(bool win);
    void DrawBonusBoxes(RunResult& result, int& boxGold);
    void FillPiggyBank(RunResult& result);
    void GrantScrolls(RunResult& result, float scrollFactor);
    std::vector<ConfirmPurchaseData> DrawEquipment(RunResult& result, float progress, bool win);
    void ShowResult(bool win);
    void StartItemGrant(std::vector<ConfirmPurchaseData> lines, std::function<void()> done);
    void RecordRun(bool win);
    // Files the run's score among the week's best, outside the hours the week is counted.
    void RecordTournamentScore();
    engine::RoutineHandle resultRoutine;

    // Map chaining steps.
    template <typename T>
    T* PlaceMapRoot(const std::string& objectName);
    void GrowMapWidth(float width);
    void GrowChapterWidth(int number, float width);
    // Lets the widths of the chapters no placed map can clear any more go.
    void ReleaseChapterWidths();
    void AddToChapterWidth(int number, float width);
    void Chained(const MapObject& map);
    // Switches off the map three slots back and pools the enemies left of the one two back.
    void ReleaseOldMaps(int slot);
    // A released map's root waits in its pool, or goes, once the pooled objects it still holds have
    // left it.
    void GiveBackMapRoot(std::size_t slot);
    // A released ordinary map of the name, switched on where the next map starts; null when none waits.
    MapObj* TakeMapRoot(const std::string& mapName, const std::string& objectName);
    bool CreateMidBossMap(int slot);
    bool CreateOrdinaryMap(int slot);
    std::shared_ptr<MapData> ChooseOrdinaryMap(int slot);
    void BuildBossMap(BossMapObj& map, int slot, const std::shared_ptr<MapData>& record);
    RewardMapObj* PlaceRewardMap(const std::shared_ptr<MapData>& record, int slot, int bg, engine::GameObject* follows,
                                 bool afterOrdinaryMap);
    void CreateEndMap();
    std::string LoopMapName() const;
    // This week's tournament mid boss of an order, empty when the tournament lists none.
    std::string TournamentMidBossUid(int order) const;
    // Set-up steps after the stage values: the start map, the tutorial, the background.
    bool CreateStartMap();
    // The distance meter in infinite mode, else the minimap, set up for the stage.
    void SetProgressDisplay(int stageUid);
    void StartStageTutorial();
    void SetStageBackground();
    // Takes the level row's map list and values (and its enemy list) for the run.
    void TakeInfiniteLevel(const InfiniteModeData& row);
    // Keeps the name among the recent ones, dropping the oldest past the repeat limit.
    void RememberRandomMap(const std::string& name);
    bool IsRecentMap(const std::string& name) const;
    // A category's map not among the recent ones, else the one used longest ago.
    std::shared_ptr<MapData> LeastRecentMap(int category) const;
    // A slot whose own choice found no map takes one of the first category that has maps; a
    // random choice keeps the repeat rule there and is remembered, a named list's is not.
    std::shared_ptr<MapData> FallbackMap(bool randomChoice);
};
