#pragma once
#include "engine/Decimal.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <string>

class BuffData;
class StageBuffData;

namespace engine {
class GameObject;
}

// What the character asks of the run controller and its screens while it takes damage, heals
// and dies. The run controller implements it and hands itself to the character at creation; a
// character without one (a test bench, a demo scene) plays alone and these calls are skipped.
class CharacterRunHooks {
public:
    virtual ~CharacterRunHooks() = default;

    // The boss-fight dead timer (started from an automatic tick that would kill).
    virtual bool DeadTimerOn() const = 0;
    virtual void SetDeadTimerOn(bool on) = 0;
    virtual engine::Routine DeadTimerStart() = 0;

    virtual bool LifeCrisis() const = 0;
    virtual void SetLifeCrisis(bool on) = 0;
    // A running tutorial that keeps the character alive answers true.
    virtual bool HasTutorial() const = 0;
    virtual bool TutorialHoldsDeath() = 0;
    // The skill row a running tutorial forces on the character, -1 for none.
    virtual int TutorialFixedSkillUid() const { return -1; }

    virtual void CharacterDead(bool fall) = 0;
    // A death is being answered by a revival: the end of the death clip ends nothing.
    virtual bool Reviving() const { return false; }
    // A hit took life: its kind (an attack type), the damage and the life left.
    virtual void HitTaken(int attackType, const engine::Decimal& damage, const engine::Decimal& life) {
        (void)attackType, (void)damage, (void)life;
    }
    // A weapon's ground combo step started: the scheme's name and the step's number.
    virtual void ComboStep(const char* scheme, int step) { (void)scheme, (void)step; }
    // A stage buff of the run fired a projectile: the buff's uid and what it fired.
    virtual void BuffShot(int buffUid, const char* what) { (void)buffUid, (void)what; }
    // A melee or ranged hit met the guard: parried, guarded, or failed (it landed though a guard
    // was tapped for it); the hit's attack type.
    virtual void GuardAnswered(const char* result, int attackType) { (void)result, (void)attackType; }
    virtual void GameEnd(bool win) = 0;
    virtual void GameOver() = 0;
    virtual void PlayerHit() = 0;
    virtual void PlayerHitRecover() = 0;
    // An attack ended: the scroll runs again unless an enemy blocks the way.
    virtual void AttackEnd() = 0;
    virtual void SetClearBlock(bool solid) = 0;
    // The stage scroll and the run resume after a guarded hit.
    virtual void MoveStart() = 0;
    virtual void SetBottomClearBlock(bool on) = 0;
    // Answers the skill points actually spent to absorb the damage.
    virtual int UseManaShield(const engine::Decimal& damage) = 0;

    virtual void ShowDamageString(const std::string& text, engine::Vector3 position, int damageType) = 0;
    virtual void ShowHealString(int value, engine::Vector3 position) = 0;
    virtual void DamagedEffectOn() = 0;
    virtual void SetLifeLabel(const engine::Decimal& life, int maxLife) = 0;
    virtual void PlaySoundEffect(int index) = 0;
    // A pulse of 200 ms, only while vibration is on in the settings.
    virtual void Vibrate() = 0;

    // Set-up: the stage root that jump effects stay behind in, and the in-run screen's parts.
    virtual engine::GameObject* StageRoot() = 0;
    virtual void SetSkillButtonVisible(bool visible) = 0;
    virtual void SetAutoAttackDelay(float seconds) = 0;
    virtual void SetAbilityResetCount(int count, int maxCount) = 0;

    // Movement and actions. A run controller that does not answer these yet plays the quiet
    // defaults: never paused, no boss warning, the dash attack finished, the run not stopped.
    virtual bool Paused() const { return false; }
    virtual bool BossWarningOn() const { return false; }
    // The character has reached the boss place: the boss fight begins.
    virtual void BossStageReady() {}
    virtual bool DashAttackFinish() const { return true; }
    // The run controller's dash: the stage at dash speed until DashStop (duration 0) or for duration.
    virtual void Dash(float duration) { (void)duration; }
    virtual void DashStop() {}
    // The same dash at the wind-field speed, and its stop.
    virtual void InfiniteWindField(float duration) { (void)duration; }
    virtual void InfiniteWindFieldStop() {}
    // The player root at its boss-dash place (true) or at its base place.
    virtual void SetPlayerRootBossDash(bool bossDash) { (void)bossDash; }
    virtual bool RunStopped() const { return false; }
    // With false the auto-scroll is marked blocked and stops; with true it starts again.
    virtual void CharacterFrontEmpty(bool /*empty*/) {}
    // The in-run screen's auto attack starts over (an enemy came into melee reach).
    virtual void RestartAttackRepeat() {}
    // The scene's black-out cover, shown while a parry plays out.
    virtual void SetBlackOut(bool on) { (void)on; }
    // The enemies of the maps around the character stand still, or go on.
    virtual void MapEnemyStop(bool stop) { (void)stop; }

    // Shakes the camera while vibration is on in the settings.
    virtual void CameraShakeStart(float duration, float strength) { (void)duration, (void)strength; }
    // Skills: whether the run lets one start now (not in the opening run-in, not before a waiting
    // boss appears), and whether the stage is cleared.
    virtual bool SkillAble() const { return true; }
    virtual bool Cleared() const { return false; }
    // A skill of this kind (its row's effect) acted, or ended.
    virtual void SkillUsed(int effect) { (void)effect; }
    virtual void SkillEnded(int effect) { (void)effect; }
    // What the skill kinds reach of the run: its skill points, its own time scale (the one a resumed
    // pause restores), whether a reward screen is open, and the buff shop.
    virtual engine::Decimal SkillPoint() const { return {}; }
    // Spend only when the pool holds that much.
    virtual bool UseSkillPoint(float amount) { (void)amount; return false; }
    virtual bool UseSkillPoint(int amount) { (void)amount; return false; }
    virtual void SetRunTimeScale(float scale) { (void)scale; }
    virtual bool RewardScreenOn() const { return false; }
    virtual void OpenBuffShop() {}
    // The starting gold: a coin of the run thrown from localPosition under parent.
    virtual bool HardMode() const { return false; }
    virtual void ThrowGoldCoin(engine::GameObject* parent, engine::Vector3 localPosition, engine::Vector2 force) {
        (void)parent, (void)localPosition, (void)force;
    }
    // Run resources: skill points gained from buffs.
    virtual void AddSP(const engine::Decimal& amount) { (void)amount; }
    virtual float MaxSP() const { return 200; }
    virtual void AddExp(int amount) { (void)amount; }
    // Stage buffs the character's own skills grant: the run files them as the shop's are, and
    // the buff info panel can name one.
    virtual void AddStageBuff(const StageBuffData& row, bool passive) { (void)row, (void)passive; }
    // The stacks the run holds of a stage buff, -1 when it holds none.
    virtual int StageBuffOverlap(int uid) const { (void)uid; return -1; }
    virtual void ShowBuffInfo(const BuffData& row) { (void)row; }
};
