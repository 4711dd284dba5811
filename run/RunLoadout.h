#pragma once
#include "character/CharacterRunHooks.h"
#include "engine/Component.h"

#include <map>
#include <memory>
#include <vector>

class CharacterObject;
class DailyDungeonEffectData;
class EquipmentBuffData;
class Player;
class StageBuffData;
class StageRoot;

// The run's loadout, a component beside the run controller: it creates the character with the
// control scheme of the equipped weapon, turns the equipped items' options into buffs and totals,
// applies the daily dungeon's effects, and keeps the run's buff registers. It is also the run
// controller's side of the character's hooks.
//
// The scene's start-up sequence calls SetUp once, after the stage is set. The links to the scene's
// roots come from the run controller's scene root unless set beforehand.
class RunLoadout : public engine::Component, public CharacterRunHooks {
public:
    // Scene links.
    engine::GameObject* playerRoot = nullptr;
    ::StageRoot* stageRoot = nullptr;

    int charNum = 0;  // characters created in the current CreateCharacter call
    std::vector<CharacterObject*> playerCharacters;
    CharacterObject* playerObj = nullptr;
    std::map<int, std::shared_ptr<StageBuffData>> stageBuffDic;
    std::map<int, std::shared_ptr<EquipmentBuffData>> equipmentBuffDic;
    int buffAtk = 0;
    int buffAtkSpd = 0;
    int buffCrt = 0;
    int buffHp = 0;
    int buffCriDamage = 0;
    bool intuitionOn = false;
    bool ironWallDefense = false;
    bool showTwoBuff = false;
    bool dailySkillMaster = false;
    float equipAtk = 0;
    float equipHp = 0;
    float equipCritical = 0;
    float equipDodge = 0;

    // What the in-run screen shows and paces until it takes these over.
    float autoAttackDelay = 0;
    bool skillButtonVisible = true;

    void Awake() override;
    void OnDestroy() override;

    // The registers empty, as at the start of every run.
    void Init();
    // The start-up sequence's loadout steps: the character, then the equipment options unless a
    // tutorial runs or it is the gold dungeon, then the daily effects in the daily dungeon.
    // Answers the character, or nullptr when the profile has none.
    CharacterObject* SetUp();

    void CreateCharacter();
    void SetEquip();
    void AddStageBuff(const StageBuffData& stageBuffData, bool passive) override;
    void AddEquipmentBuff(const std::shared_ptr<EquipmentBuffData>& equipmentBuffData, bool passive);
    void SetDailyEffect();
    void AddDailyDungenEffect(const DailyDungeonEffectData& dailyDungeonEffectData);

    // The weapon template index: 0 without a weapon, the weapon's "control" option when it names
    // one and no tutorial runs, else the default scheme 1.
    static int ControlSchemeIndex(const Player& player, bool tutorial);

    // --- CharacterRunHooks ---
    bool DeadTimerOn() const override;
    void SetDeadTimerOn(bool on) override;
    engine::Routine DeadTimerStart() override;
    bool LifeCrisis() const override;
    void SetLifeCrisis(bool on) override;
    bool HasTutorial() const override;
    // A running tutorial may take the character's death over.
    bool TutorialHoldsDeath() override;
    int TutorialFixedSkillUid() const override;
    void CharacterDead(bool fall) override;
    void GameEnd(bool win) override;
    void GameOver() override;
    bool Reviving() const override;
    void HitTaken(int attackType, const engine::Decimal& damage, const engine::Decimal& life) override;
    void ComboStep(const char* scheme, int step) override;
    void BuffShot(int buffUid, const char* what) override;
    void GuardAnswered(const char* result, int attackType) override;
    // A hit stops the scroll and the run and drifts the stage back, unless a boss holds it.
    void PlayerHit() override;
    // The hit is over: the scroll and the run go on.
    void PlayerHitRecover() override;
    void AttackEnd() override;
    void SetClearBlock(bool solid) override;
    void MoveStart() override;
    void SetBottomClearBlock(bool on) override;
    int UseManaShield(const engine::Decimal& damage) override;
    void AddSP(const engine::Decimal& amount) override;
    float MaxSP() const override;
    void AddExp(int amount) override;
    void ShowDamageString(const std::string& text, engine::Vector3 position, int damageType) override;
    void ShowHealString(int value, engine::Vector3 position) override;
    void DamagedEffectOn() override;
    void SetLifeLabel(const engine::Decimal& life, int maxLife) override;
    void PlaySoundEffect(int index) override;
    void Vibrate() override;
    engine::GameObject* StageRoot() override;
    void SetSkillButtonVisible(bool visible) override;
    void SetAutoAttackDelay(float seconds) override;
    void RestartAttackRepeat() override;
    void SetBlackOut(bool on) override;
    void MapEnemyStop(bool stop) override;
    void SetAbilityResetCount(int count, int maxCount) override;
    bool Paused() const override;
    bool BossWarningOn() const override;
    void BossStageReady() override;
    bool DashAttackFinish() const override;
    void Dash(float duration) override;
    void DashStop() override;
    void InfiniteWindField(float duration) override;
    void InfiniteWindFieldStop() override;
    void SetPlayerRootBossDash(bool bossDash) override;
    bool RunStopped() const override;
    void CharacterFrontEmpty(bool empty) override;
    int StageBuffOverlap(int uid) const override;
    void ShowBuffInfo(const BuffData& row) override;
    bool SkillAble() const override;
    bool Cleared() const override;
    void SkillUsed(int effect) override;
    void SkillEnded(int effect) override;
    engine::Decimal SkillPoint() const override;
    bool UseSkillPoint(float amount) override;
    bool UseSkillPoint(int amount) override;
    void SetRunTimeScale(float scale) override;
    bool RewardScreenOn() const override;
    void OpenBuffShop() override;
    bool HardMode() const override;
    void CameraShakeStart(float duration, float strength) override;
    void ThrowGoldCoin(engine::GameObject* parent, engine::Vector3 localPosition, engine::Vector2 force) override;

private:
    void TakeSceneLinks();
    // The run ends here until the run controller's own end of a run takes over.
    void EndRun(bool win);
};
