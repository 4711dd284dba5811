#pragma once
#include "buffs/BuffData.h"
#include "character/AttackEffectObject.h"
#include "character/CharacterData.h"
#include "character/CharacterSkillData.h"
#include "character/LifeBand.h"
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Decimal.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class BoxCollider2D;
class CapsuleCollider2D;
class Collider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class TweenAlpha;
class TweenPosition;
}  // namespace engine

class AttackSensor;
class BlockObject;
class BuffData;
class CharacterRunHooks;
class DailyDungeonEffectData;
class DailyDungeonEffectObj;
class DashObj;
class EffectObj;
class EnemyCollideSensor;
class EnemyObject;
class EquipmentBuffData;
class FrontSensor;
class GetItemEffect;
class GroundSensor;
class InfiniteWindFieldObj;
class JumpItemEffect;
class MeteorBuffObj;
class PlayerParryingAtk;
class Revival2BuffEffectObj;
class SafeSensor;
class SkillItemData;
class SkillObject;
class StageBuffData;
class StageRoot;
class SubSkillObject;
class WeaponObj;

// The character of a run: one object with a body, a capsule collider, an animator and child
// sensors. Created by the run loadout with its weapon scheme as a child; every operation has a
// body, several of them hooks for the moveset subclasses.
class CharacterObject : public engine::Component {
public:
    enum class INPUT { NONE = 0, ATTACK = 1, JUMP = 2 };
    enum class NOWACTION { NONE = 0, FALL = 1, ATTACK = 2, UPPER = 3, DOWN = 4, JUMPDASH = 5, SKILL = 6, CHARGEATTACK = 7 };
    using AttackType = AttackEffectObject::AttackType;

    CharacterData character;
    CharacterSkillData skill;
    bool hasSkill = false;  // `skill` was bound from a row
    engine::TweenPosition* tweenPosition = nullptr;
    engine::Action tweenPositionFinished;
    engine::GameObject* bodyObj = nullptr;
    engine::SpriteRenderer* bodySpriteRenderer = nullptr;
    WeaponObj* weaponObj = nullptr;
    engine::Animator* doubleJumpEffectAni = nullptr;
    engine::ParticleSystem* healEffect = nullptr;
    engine::Vector3 jumpStartPosition;
    int currentJumpCount = 0;
    int buffJumpCount = 0;
    bool isGrounded = false;
    bool isBlocked = false;
    bool isAttack = false;
    bool isGuard = false;
    bool isParrying = false;
    AttackType parryingType = AttackType::NONE;
    // A handle: the attacker may be gone by the time the counter fires.
    engine::Handle<engine::GameObject> rangedParryingTarget;
    bool parryingSuccess = false;
    bool ignoreCheckPoint = false;
    bool OnceJumpRayCheck = false;
    bool run = false;
    bool moveOn = false;
    bool rest = false;
    bool attackOn = false;
    bool bossOn = false;
    bool stopBoss = false;
    bool change = false;
    bool skillOn = false;
    bool skillNormalState = false;
    bool windFieldOn = false;
    bool infiniteWindFieldOn = false;
    bool chargeOn = false;
    bool chargeAttackOn = false;
    bool superAmorOn = false;
    bool rushOn = false;
    bool evadeOn = false;
    bool moveFrontOn = false;
    float moveFrontMaxX = 0;
    float moveBasicPositionForce = 0;
    bool opening = false;
    bool control = false;
    bool reward = false;
    bool attackDisable = false;
    bool jumpDisable = false;
    int chargeLevel = 0;
    bool stiffOn = false;
    bool invincibleOn = false;
    float invincibleStart = 0;
    bool gameEnd = false;
    bool dashOn = false;
    bool jumpFrontAttackOn = false;
    bool frontIgnore = false;
    int jumpFrontAttackCount = 0;
    int currentJumpFrontAttackCount = 0;
    float JumpFrontAttackCooltime = 0;
    float JumpFrontAttackLastTime = 0;
    bool attackEffectOn = false;
    float changeLerp = 0;
    engine::Vector3 changeStartPosition;
    bool screenFixedCheck = false;
    engine::TweenAlpha* bodyTweenAlpha = nullptr;
    engine::Rigidbody2D* m_rigidbody = nullptr;
    engine::CapsuleCollider2D* m_CapsulleCollider = nullptr;
    engine::BoxCollider2D* m_BoxCollider = nullptr;
    engine::Animator* m_Anim = nullptr;
    std::string atkPrefab;  // template name
    std::vector<AttackEffectObject*> bulletList;
    std::vector<AttackEffectObject*> atkEffectList;
    AttackEffectObject* jumpAtkEffect = nullptr;
    AttackEffectObject* jumpAtk2Effect = nullptr;
    AttackEffectObject* jumpUpperAtkEffect = nullptr;
    AttackEffectObject* jumpFrontAtkEffect = nullptr;
    AttackEffectObject* crashAtkEffect = nullptr;
    PlayerParryingAtk* parryingAtkEffect = nullptr;
    std::string rangedParryingAtkEffect;  // template name
    engine::ParticleSystem* jumpAtkParticle = nullptr;
    std::string jumpUpperAtkParticleEffect;  // template name
    std::vector<EffectObj*> jumpUpperAtkParticleEffectList;
    engine::ParticleSystem* parryingParticleEffect = nullptr;
    Revival2BuffEffectObj* popupRevivalEffect = nullptr;
    // Handles: an enemy destroyed while listed reads as gone instead of dangling.
    std::vector<engine::Handle<EnemyObject>> inrangeEnemy;
    std::vector<engine::Handle<EnemyObject>> rangedInrangeEnemy;
    std::vector<engine::Handle<EnemyObject>> meleeInrangeEnemy;
    SafeSensor* safeSensor = nullptr;
    GroundSensor* groundSensor = nullptr;
    FrontSensor* frontSensor = nullptr;
    AttackSensor* attackSensor = nullptr;
    AttackSensor* meleeAttackSensor = nullptr;
    AttackSensor* rangedAttackSensor = nullptr;
    std::string getItemEffectPrefab;  // template name
    std::vector<GetItemEffect*> getItemEffectList;
    SkillObject* skillObject = nullptr;
    // The main skill slots by the kind (row effect) each carries: the template's own, and those a
    // main-skill book's row has asked for, made once from the slot template of its kind.
    std::map<int, SkillObject*> skillSlots;
    SubSkillObject* subSkillObject1 = nullptr;
    SubSkillObject* subSkillObject2 = nullptr;
    float skillAtkUp = 0;
    float skillLifeUp = 0;
    float skillCriticalUp = 0;
    float skillDodgeUp = 0;
    bool checkPassiveMana = false;
    bool checkPassiveAttack = false;
    SkillObject* dashSkillObject = nullptr;
    DashObj* dashObject = nullptr;
    JumpItemEffect* jumpItemObj = nullptr;
    InfiniteWindFieldObj* infiniteWindFieldObj = nullptr;
    std::vector<engine::Handle<EnemyCollideSensor>> enemyCollideSensorList;
    std::vector<engine::Handle<BlockObject>> breakBlockCollideSensorList;
    bool autoDamageOn = false;
    float autoDamage = 0;
    float autoDamageDelay = 0;
    float lastAutoDamage = 0;
    bool spRecoverOn = false;
    float spRecoverDelay = 0;
    float lastSpRecover = 0;
    float attackDelay = 0;
    float lastAttack = 0;
    int lastAttackType = 0;  // 0 none, 1 ground, 2 upper, 3 down
    float dashDelay = 0;
    float lastDash = 0;
    int dashCount = 0;
    float guardCooltime = 0;
    float lastGuardTime = 0;
    // When the guard button was last tapped; the next hit tells how that guard went.
    float guardTapTime = -1e9f;
    bool jumpable = false;
    engine::Decimal baseLife;
    engine::Decimal life;
    engine::Decimal maxLife;
    int baseAtk = 0;
    int atk = 0;
    float atkRange = 0;
    float atkSpeed = 0;
    float abilityAtk = 0;
    float abilityHp = 0;
    float abilityCritical = 0;
    float abilityDodge = 0;
    float abilityRecoverUp = 0;
    float abilityDamageUp = 0;
    float abilityDefendUp = 0;
    float abilityEquipDropUp = 0;
    float abilityStoneDropUp = 0;
    int abilityBuffReset = 0;
    float abilityBossDamageUp = 0;
    float abilityBossDefendUp = 0;
    int abilityBuffBeforeBoss = 0;
    int abilityRecoverBeforeBoss = 0;
    int abilityStartingGold = 0;
    int abilityLvUpRecover = 0;
    int abilityRevival = 0;
    int attackCount = 1;
    int attackStack = 0;
    int jumpAttackCount = 0;
    int maxAttack = 3;
    float criticalRate = 0;
    float dodgeRate = 0;
    float meleeAttackCoefficient = 1;
    float rangedAttackCoefficient = 1;
    float jumpAttackCoefficient = 1;
    float upperAttackCoefficient = 0.4f;
    float skillCoefficient = 1;
    engine::Decimal marathonBuff;
    int addKnockBackMap = 0;
    int addKnockBackMaxMap = 0;
    std::map<int, std::shared_ptr<BuffData>> statBuffDic;
    std::map<int, std::shared_ptr<BuffData>> characterBuffDic;
    std::map<int, std::shared_ptr<BuffData>> atkBuffDic;
    std::map<int, std::shared_ptr<BuffData>> mapBuffDic;
    std::map<int, engine::GameObject*> buffObjDic;
    std::vector<MeteorBuffObj*> meteorList;
    int meteorCount = 0;
    int stageBuffNum = 0;
    float buffAtk = 0;
    float buffAllDamage = 0;
    float buffAtkSpd = 0;
    float atkSpdUp = 0;
    int debuffBasicAtk = 0;
    int buffCrt = 0;
    float buffHp = 0;
    int buffDodge = 0;
    int buffCriDamage = 0;
    float buffDef = 0;
    float buffDodgeRecover = 0;
    int buffElementChance = 0;
    float onGroundDef = 0;
    int buffSkillDamage = 0;
    int buffElementDamage = 0;
    int buffThrowingDamage = 0;
    int buffGoldDropChance = 0;
    int buffGoldDropValue = 0;
    int buffParryingAtk = 0;
    int buffGuardCooltimeSub = 0;
    int furyLevel = 0;
    float furyAtk = 0;
    int furyAtkSpd = 0;
    bool dashAttackOn = false;
    bool dashAttackFinish = false;
    bool wingActive = false;
    bool windFieldBuffAtkOn = false;
    int windFieldBuffAtk = 0;
    float windFieldBuffAtkDuration = 0;
    int windFieldBuffRecover = 0;
    int invincibleBuffTime = 0;
    std::map<int, DailyDungeonEffectObj*> dailyEffectObjDic;
    bool actionOn = false;
    bool preInputOn = false;
    INPUT preInput = INPUT::NONE;
    NOWACTION nowAction = NOWACTION::NONE;
    bool cancelInputOn = false;
    bool fallInputDelayOn = false;
    bool jumpItemOn = false;
    engine::RoutineHandle crashAttackCoroutine;
    engine::RoutineHandle restCoroutine;
    engine::RoutineHandle fallInputDelayCoroutine;
    engine::RoutineHandle setBasicPositionCoroutine;
    engine::RoutineHandle evadeCoroutine;
    engine::RoutineHandle delayedChargeOnCoroutine;
    engine::RoutineHandle delayedChargeAttackCoroutine;
    engine::RoutineHandle pushEnemyCoroutine;
    engine::RoutineHandle hitInvincibleCoroutine;
    engine::RoutineHandle deadTimerCoroutine;
    engine::RoutineHandle startInvincibleCoroutine;
    engine::RoutineHandle wingCoroutine;
    bool moveBasicPositionOn = false;
    bool reserveJump = false;
    bool outlineOn = false;
    std::array<engine::Color, 4> outlineColor{};
    std::array<int, 4> outlineSize{};
    int outlineIndex = 0;
    engine::RoutineHandle changeOutlineCoroutine;
    bool meleeAtkOn = false;
    bool rangeAtkOn = false;
    int controlMode = 0;
    float parryingTimeScale = 0.1f;
    float MoveSpeed = 6;
    int JumpCount = 2;
    float jumpForce = 15.5f;
    float gravityScale = 3;
    bool jumpLimit = false;
    engine::Vector2 RayDir{0, -1};
    float PretmpY = 0;
    float GroundCheckUpdateTic = 0;
    float GroundCheckUpdateTime = 0.01f;
    float knockbackX = 0;
    bool delayedMoveBasicPositionOn = false;
    float delayedMove = 0.3f;
    engine::RoutineHandle windFieldBuffCoroutine;
    engine::RoutineHandle JumpItemEffectCoroutine;
    std::vector<engine::Vector3> attackEffectPos;
    engine::Vector3 jumpAttackEffectPos;

    // The run controller's side of damage and death; set by the run loadout.
    CharacterRunHooks* runHooks = nullptr;

    // --- set-up ---
    virtual void Init();

    // --- attack power, critical and speed ---
    virtual void SetAttackSpeed();
    virtual void SetAttackSpeed(int index, float speed);
    virtual void SetJumpAttackSpeed(float speed);
    int GetFinalAtk() const;
    int GetBasicAttackAtk() const;
    int GetCharacterAtk(float coefficient) const;
    int GetElementAtk(float coefficient) const;
    int GetAdditionalAtk(float coefficient) const;
    int GetDashAtk() const;
    bool CheckCritical() const;
    float GetCritialDatameEfficient() const;
    float GetFinalAtkSpeed() const;
    float GetAtkSpeed() const { return atkSpeed; }
    int GetSkillPower() const { return skill.power; }
    int GetAtk() const { return atk; }
    int GetBaseAtk() const { return baseAtk; }
    engine::Decimal GetBaseLife() const { return baseLife; }
    void SetLife(const engine::Decimal& value) { life = value; }
    void AddFuryAtk(float value) { furyAtk += value; }
    void SetFuryAtk(float value) { furyAtk = value; }
    void SetFuryAtkSpd(int value) { furyAtkSpd = value; }

    // --- input and actions: hooks the moveset subclasses and the weapon fill ---
    // Taps of the in-run screen; the action state decides whether they act, wait or drop.
    virtual void InputAttack();
    virtual void InputJump();
    virtual void InputGuard();
    virtual void PressAttack();
    virtual void ReleaseAttack();
    virtual void NormalAttackOff();
    virtual void SetNormalState();
    virtual void prefromJump();
    virtual void CheckInput();
    virtual void Attack();
    virtual void Guard();
    virtual void GuardEnd();
    virtual void JumpFrontAttack() {}
    virtual void DownAttack() {}
    virtual void Jump();
    virtual void RunStop();
    virtual bool DashStart(int dashCount);
    virtual void DashStop();
    virtual void RushFinish();
    virtual void StampEnemyObj(EnemyCollideSensor*) {}
    virtual bool CheckAttackStack() { return false; }
    virtual bool CheckMaxAttack() { return false; }
    virtual void DebugMaxAttack() {}
    virtual void HitCancel();
    virtual void LandingEvent() {}
    virtual void ActiveSkill();
    virtual void SetIsBlocked(bool value);
    virtual void SetIsGrounded(bool value);
    virtual void AttackOn(int index);
    virtual void AttackOn();
    virtual void JumpAttack2On();
    // The ground boxes and the jump switches off (the rising one through the weapon), then the action state cleared.
    void AllAttackOff();

    // --- the windows of the action clips, opened and closed by their clip events ---
    void ActionOn();
    void PreinputOn();
    void PreinputOff();
    void CancelInputOn();
    void CancelInputOff();
    void ActionOff();
    void ReserveJump();
    // Feeds the buffered tap again and empties the buffer.
    void SetPreInputOff();
    void SetPreInputOn();
    void ActionStop();
    // The windows belong to the clip that opened them: once the animator has left that clip, for
    // any reason, they close and the buffered tap is dropped.
    void CloseLeftWindows();

    // --- guard and parry (CharacterObjectParry.cpp) ---
    // The guard clip's window; the clip it opened in is kept, so a clip cut short closes it.
    void ParryingOn() {
        isParrying = true;
        parryWindowState = CurrentState();
    }
    void ParryingOff() {
        isParrying = false;
        parryWindowState.clear();
    }
    // A parried melee or ranged hit: time slows, the screen blacks out, the run stops, and the
    // parry clip plays; any other hit in the window is absorbed without a parry.
    engine::Routine Parrying(AttackType attackType);
    // The parry clip's counter: a shot back at a ranged attacker, or the melee counter box.
    void ParryingAtkEffectOn();
    engine::Routine ParryingEnemyPulling();
    // Ends the parry; the enemies the melee counter box caught take the counter damage.
    void ParryingEnd();
    void ParryingSlow(bool on);
    void RangedParryingEnd() {}
    // Twice the attack sum, raised by the parry buff's percent.
    int GetParryingDamage() const;

    // --- skills ---
    // A passive main skill fires on skill-point gains and on melee hits, never over a running skill.
    void PassiveSkillOn();
    void PassiveSkillOn(EnemyObject* target);
    // Every kind calls it when its action is over.
    void FinishSkill();
    // A press of the skill button would start the skill now: what ActiveSkill itself checks.
    bool SkillReady() const;
    // Tells the run that the main skill acted.
    void SkillUsed();
    // A running barrier skill draws the whole part of the damage from its stock and finishes once
    // the stock is spent; answers true when it covered the hit, else leaves the uncovered rest.
    bool BarrierSkillTakes(engine::Decimal& damage);

    // --- physics step and movement (CharacterObjectMovement.cpp) ---
    // Keeps the character at its place on screen: the walk to the boss place, the push back,
    // the own movement, the glide back after a rescue, the run back; then the stage's damage.
    void FixedUpdate() override;
    // Landing detection while a jump is in the air, at most once per GroundCheckUpdateTime.
    void GroundCheckUpdate();
    // Ground or a block within `distance` straight below.
    bool CheckNearGround(float distance) const;
    void MoveBasicPosition(float force, float delay, bool fixedRate);
    void StopBasicPositionCoroutine();
    engine::Routine SetBasicPosition(float force, float delay, bool fixedRate);
    engine::Routine DelayedMoveBasicPosition(float delay);
    void RunStart();
    void RunAnimationOn();
    void CheckRunStartSpeed();
    void MoveStart();
    void MoveStop(bool idleAni);
    // The farthest local x the character's own movement takes it: its base place, or with
    // `moveFrontOn` its forward limit. Past it the run pulls it back as it would without `moveOn`.
    float OwnMoveLimit() const;
    void Change();
    void ChangeEnd();
    void SetAddKnockBackMap(int n);
    void CheckScreenFixed();
    void EnterBossMap();
    void CollideWall() {}
    void CheckFall() {}

    // --- attack, jump, dash, rush, crash and rest (CharacterObjectActions.cpp) ---
    int CheckInactiveEffect() const;
    int CheckBulletEffect() const;
    void AttackOff(int index);
    void JumpAttackOn();
    void JumpUpperAttackOn();
    void JumpFrontAttackOn();
    void JumpAttackOff();
    void JumpAttack2Off();
    void JumpUpperAttackOff();
    void JumpFrontAttackOff();
    void BlockedEnemyDash();
    engine::Routine RushStart();
    void RushEnd();
    engine::Routine CrashAttackOn(float duration);
    engine::Routine Rest(float seconds);
    void StopRestCoroutine();
    engine::Routine FallInputDelay(float seconds);
    void StopFallInputDelayCoroutine();
    bool CheckDashCoolTime() const;
    bool CheckAttackCoolTime() const;
    void JumpUpperAtkParticleOn(engine::Vector3 position);
    void AddJumpUpperAtkParticleList(EffectObj* effect);
    void StopShakeCamera();
    void StopAllEvent();

    // --- what the sensors tell (CharacterObjectContacts.cpp) ---
    void AddInrangeEnemy(EnemyObject* enemy);
    void RemoveInrangeEnemy(EnemyObject* enemy);
    void AddRangedInrangeEnemy(EnemyObject* enemy);
    void RemoveRangedInrangeEnemy(EnemyObject* enemy);
    void AddMeleeInrangeEnemy(EnemyObject* enemy);
    void RemoveMeleeInrangeEnemy(EnemyObject* enemy);
    void DeadEnemyCheck(EnemyObject* enemy);
    void CheckMeleeSensor();
    // The body: enemies and breakable blocks touching it, for the dash.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    // --- damage, life, invincibility and death ---
    void CharacterDamaged(engine::GameObject* attackEnemyObj, const engine::Decimal& damage, bool autoTick,
                          AttackType attackType, bool backAttack, bool bossAttack);
    void AddLife(float heal);
    engine::Decimal GetLife() const { return life; }
    int GetMaxLife() const { return maxLife.ToInt32(); }
    float f_life() const { return life.ToFloat(); }
    void SetFuryLevel();
    bool CheckDodge() const;
    void ShowHealEffect();
    engine::Routine HitInvincible(bool guard, bool knockback);
    engine::Routine StartInvincible(float time, float startDelay);
    void InvincibleOn(float time, float startDelay);
    void InvincibleTweenOn(float duration);
    bool GetInvincibleOn() const { return invincibleOn; }
    void SetInvincibleOn(bool on) { invincibleOn = on; }
    void CharacterDead(bool fall);
    void PlayerDead();
    void PopupRevivalEffectOn();
    engine::Routine PopupRevivalDelayedOff(float delay);
    void RevivalAnimationEnd() {}
    void OutlineOn(bool on);
    void UpdateOutline(bool outline, engine::Color color, int size);
    void UpdateOutline(bool on);
#ifdef RUNSLASH_DEBUG_TOOLS
    // Debug buttons of the content: test and debug builds only.
    void SetFullLife();
    void HealButton() { AddLife(5000); }
    void DamageButton() { AddLife(-100); }
#endif

    // --- pickups (CharacterObjectPickup.cpp) ---
    // Heals hp percent of the maximum life, with the recovery buff and ability on top.
    void GetHPPotion(int hp);
    // Adds sp percent of the run's maximum skill points and the recovery buff's flat points.
    void GetSPPotion(int sp);
    void GetExp(int exp);
    // Whether a circle there (world units) on that layer touches the character's body, as the
    // step's trigger pair would: the colliders of the character's own object, which take the items'
    // trigger messages, on a layer that meets it.
    bool PickupAreaMeets(engine::Vector2 center, float radius, int layer);
    // One pick-up sparkle there, reusing an idle one when there is one.
    void GetItemEffectOn(engine::Vector3 position);
    void GetItemEffectOff(GetItemEffect* effect);
    // What every boost grants with the wind-field equipment buffs: the timed attack bonus, restarted
    // without stacking, and the heal.
    void WindFieldBonuses();
    engine::Routine WindFieldAtkBuff();
    // The dash item fires the dash skill object's dash, unless the wind field already runs.
    void GetDashItem();
    // Ends the dash item's dash at once (a mage boss that comes near).
    void DashItemOff();
    // The jump item throws the character up with its hit box shown for a short window; a second one
    // closes the open window and opens its own.
    void GetJumpItem();
    engine::Routine JumpItemEffectOn();
    // The full wind-field gauge carries the character in infinite mode's wind field, ending the
    // dash item's dash first.
    void StartInfiniteWindField();
    // Ends the wind field at once.
    void StartInfiniteWindFieldEnd();

    // --- buffs on the character: the effect objects held by effect number ---
    bool ActiveEquipmentBuff(int effect);
    void ActiveEquipmentBuff(int effect, engine::GameObject* target, int value);
    void ActiveBuff(int effect);
    void ActiveBuff(int effect, engine::GameObject* target);
    void ActiveBuff(int effect, const std::string& text);
    void ActiveEquipmentBuff(int effect, engine::GameObject* target);
    void ActiveEquipmentBuff(int effect, const std::string& text);
    void InactiveEquipmentBuff(int effect);
    // The same by the effect's name.
    void ActiveBuff(BuffData::EFFECT effect) { ActiveBuff(static_cast<int>(effect)); }
    void ActiveBuff(BuffData::EFFECT effect, const std::string& text) { ActiveBuff(static_cast<int>(effect), text); }
    void ActiveEquipmentBuff(BuffData::EFFECT effect, const std::string& text) { ActiveEquipmentBuff(static_cast<int>(effect), text); }
    void InactiveEquipmentBuff(BuffData::EFFECT effect) { InactiveEquipmentBuff(static_cast<int>(effect)); }
    // The run loadout hands over each buff the run gains: the row is filed, its stat part applied
    // and its effect object created or refreshed. `used` re-applies a spent buff to a new character.
    void AddStageBuff(const std::shared_ptr<StageBuffData>& row, bool used);
    void AddEquipmentBuff(const std::shared_ptr<EquipmentBuffData>& row, bool used);
    DailyDungeonEffectObj* AddDailyDungeonEffectObj(const DailyDungeonEffectData& data);
    // Callers refresh the animation speed themselves (SetAttackSpeed).
    void AddBuffAtkSpeed(float value) { buffAtkSpd += value; }
    void AddDebuffBasicAtk(int value) { debuffBasicAtk += value; }
    void AddBuffElementDamage(int value) { buffElementDamage += value; }
    // Raises the life bonus and the max life by the amount, and heals it.
    void AddBuffHp(float amount) {
        buffHp += amount;
        maxLife += engine::Decimal::FromFloat(amount);
        AddLife(amount);
    }
    // After a survived fall or a revival in a pit: the wing lifts the character back to its place.
    void WingBuffActive();
    engine::Routine WingBuff();
    void UseAbilityRevival() { --abilityRevival; }
    // The STARTINGGOLD ability's coins, thrown out at the run's start; none in hard mode.
    void CreateStartingGold();
    // Automatic damage per second, applied while autoDamageOn is set.
    void AddAutoDamage(float perSecond) { autoDamage += perSecond; }
    // Fires the sword aura for a combo step and answers its stacks (0 without it).
    int ActiveSwordAura(int step);
    // A double jump drops a meteor: through the meteor master when held, else the next meteor
    // buff in turn, when its cool-down lets it.
    void ActiveMeteor();
    void AddMeteorBuff(MeteorBuffObj* meteor) { meteorList.push_back(meteor); }
    const std::vector<MeteorBuffObj*>& GetMeteorList() const { return meteorList; }

    // --- small accessors ---
    bool GetOpening() const { return opening; }
    bool GetDashOn() const { return dashOn; }
    void SetStopBoss(bool value) { stopBoss = value; }
    const CharacterData& GetCharacter() const { return character; }
    void SetCharacter(const CharacterData& row) { character = row; }
    const CharacterSkillData& GetCharacterSkill() const { return skill; }
    void SetCharacterSkill(const CharacterSkillData& row) { skill = row; hasSkill = true; }
    bool GetJumpable() const { return jumpable; }
    void SetJumpable(bool value) { jumpable = value; }
    void SetSuperAmorOn(bool value) { superAmorOn = value; }
    void SetAddKnockBackMaxMap(int value) { addKnockBackMaxMap = value; }
    void SetCharacterSize(float scale);
    void TweenPositionFinished();

protected:
    engine::Routine OutlineChange();
    // The hit reaction's shared clearing of the action state.
    void ClearActionState();
    // The end of an invincibility lets go of the clear block the ground sensor found under it.
    void ReleaseTriggeredClearBlock();
    void SetLowLifeWarning();
    void UpdateLifeLabel();
    // The automatic damage of a step of dt seconds.
    const engine::Decimal& AutoTickDamage(float dt);
    engine::GameObject* BuffObject(int effect) const;
    // The main skill slot that carries this kind, made when the character has none yet; null
    // when the content has no slot of the kind.
    SkillObject* SkillSlot(int effect);
    // Binds the main skill: the row of the book in the main skill slot at the book's rarity, else
    // row 7 at RARE, else a tutorial's fixed skill at COMMON.
    void BindMainSkill(bool tutorial);
    // A skill book's extra options, added to the character's skill bonuses and life.
    void AddSkillBookOptions(const SkillItemData& book);
    float Now() const;
    // The stage root's scroll, when the run has one.
    StageRoot* Stage() const;
    void PlayState(const char* state);
    bool InState(const char* state) const;
    std::string_view CurrentState() const;
    // A state that the running clip does not replace.
    bool RunKeepsState() const;
    // The state whose clip's events opened the open windows; empty when none did.
    std::string windowState;
    // The state whose clip opened the parry window; empty when code opened it.
    std::string parryWindowState;
    // The attack sum: attack plus buff attack plus fury, each part truncated.
    int AttackSum() const;
    // The sword aura's width of a hit box; fires the aura with `index` when the buff is held.
    float SwordAuraWidth(int index);
    // Critical roll; answers the factor of the hit.
    float CriticalFactor(bool* critical = nullptr) const;

private:
    // A hit this long after a guard tap is no longer that guard's (the guard clip's length).
    static constexpr float kGuardAnswerSeconds = 0.5f;
    // Tells the run how a guard met a hit; the tap is answered.
    void AnswerGuard(const char* result, AttackType attackType);

    // The automatic damage and what it was made from: the same inputs make the same damage.
    struct AutoTick {
        bool made = false;
        float perSecond = 0;
        float dt = 0;
        engine::Decimal buff;
        engine::Decimal damage;
    };
    AutoTick autoTick;
    LifeBand<int> furyBand;
    LifeBand<bool> lowLifeBand;
};
