#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Component.h"
#include "engine/Decimal.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "enemies/EnemyData.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class BoxCollider2D;
class Collider2D;
class GameObject;
class Material;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;
}  // namespace engine

class AttackWarningObj;
class EnemyGroundCheck;

// Base of every enemy and boss on the stage: the row it was placed from, its strength as the map
// and the run scale it, the sight and attack cycle the ordinary kinds share, stop, freeze and
// turn-over, the hits it takes, its death and drops, and the ways it leaves play. Kinds derive
// from it and fill its hooks.
class EnemyObject : public engine::Component, public engine::AnimationEventReceiver {
public:
    enum class Weight { NONE = 0, LIGHT = 1, HEAVY = 2 };

    // --- row and body parts ---
    // Absent for an enemy without a row.
    std::shared_ptr<EnemyData> enemyData;
    engine::BoxCollider2D* bodyCollider = nullptr;
    // The body-contact hit box, or none.
    AttackEffectObject* bodyHitObj = nullptr;
    // Carries the body sensor and box collider.
    engine::GameObject* bodyObj = nullptr;
    engine::SpriteRenderer* bodySpriteRenderer = nullptr;

    // --- outline of super armour ---
    bool outlineOn = false;
    std::array<engine::Color, 4> outlineColor{engine::Color{1, 0, 0, 1}, engine::Color{1, 0.5f, 0, 1},
                                              engine::Color{1, 1, 0, 1}, engine::Color{1, 0.5f, 0, 1}};
    std::array<int, 4> outlineSize{1, 2, 3, 2};
    int outlineIndex = 0;
    std::string basicMaterial;
    std::string superArmorMaterial;

    // --- body ---
    engine::Vector3 bodyPosition;
    float gravityScale = 1;
    Weight weight = Weight::NONE;

    // --- stats: decimal, whole where the row's numbers are whole ---
    std::string enemyUID;
    engine::Decimal maxLife;
    engine::Decimal baseLife;
    engine::Decimal life;
    // Percent added by the map (infinite-mode carry-over).
    int additionalLife = 0;
    int additionalAtk = 0;
    engine::Decimal atk;
    engine::Decimal finalAtk;
    engine::Decimal buffAtk;
    engine::Decimal buffLife;
    // The run's enemy buffs, percent.
    int buffAtkPercent = 0;
    int buffLifePercent = 0;
    int buffBulletSpeedPercent = 0;
    // Fire, ice, lightning.
    std::array<bool, 3> buffElementimmune{};

    // --- attack cycle ---
    float attackTime = 0;
    float attackReadyAniSpeed = 1;
    float attackAniSpeed = 1;
    float attackFinishAniSpeed = 1;
    bool attackOn = false;
    float attackDelay = 0;
    float attackHitTime = 0;
    float attackEndDelay = 0;
    float atkRange = 0;
    float atkSpeed = 0;
    float atkAngle = 0;
    float moveSpeed = 0;
    bool moveOn = false;

    // --- what Stop saved for Active ---
    bool beforeAttackOn = false;
    bool beforeMoveOn = false;
    bool beforeRangeCheckObjOn = false;
    bool beforeAttackRangeCheckObjOn = false;

    // --- template parts ---
    engine::GameObject* rangeCheckObj = nullptr;
    engine::GameObject* attackRangeCheckObj = nullptr;
    engine::GameObject* bottomColliderObj = nullptr;
    AttackWarningObj* attackWarning = nullptr;
    std::vector<engine::Vector3> attackEffectPos;
    std::vector<AttackEffectObject*> atkEffectList;
    engine::Animator* animator = nullptr;
    EnemyGroundCheck* enemyGroundCheck = nullptr;

    // --- state ---
    bool runOn = false;
    // Stage buff uid to the debuff's effect object on this enemy.
    std::map<int, engine::GameObject*> debuffDic;
    engine::Rigidbody2D* m_rigidbody = nullptr;
    bool isBlocked = false;
    bool undying = false;
    AttackEffectObject::AttackType lastHitType = AttackEffectObject::AttackType::NONE;
    bool dead = false;
    // A dead enemy that can still be hit.
    bool deadHit = false;
    bool freezeOn = false;
    bool isGround = false;
    bool knockBackOn = false;
    bool disableAttack = false;
    std::string beforeKnockBackAniName;
    float knockBackStartTime = 0;
    float knockBackDuration = 0.3f;
    float knockBackSpeed = 32;
    bool gameEnd = false;
    bool invincible = false;
    bool overTurnOn = false;
    engine::Vector3 bodyBaseScale{1, 1, 1};
    bool fallDown = false;
    bool physicalImmune = false;
    bool magicImmune = false;
    bool hit = false;
    // Walking off the screen to the left, out of a boss's way.
    bool goOut = false;
    bool stop = false;
    bool bossStop = false;
    static constexpr float kGoOutSpeed = 6;

    // --- bullets: the owner's pool ---
    std::string bulletPrefab;
    std::vector<engine::GameObject*> usedBulletList;
    std::vector<engine::GameObject*> unusedBulletList;

    // --- boss ---
    bool midBoss = false;
    engine::Vector3 bossRootPosition;
    engine::Vector3 basicPosition;
    bool bossAppear = false;
    bool visibleOn = false;
    bool superArmorOn = false;
    // Set by code that makes a boss without a row (the character's tests, for one).
    bool isBoss = false;

    // --- misc ---
    int chapter = 0;
    int scrollDropNum = 0;
    // The name the enemy was made with: a pooled one is numbered afresh on each placing instead of
    // growing its name by a number every time it comes back.
    std::string madeName;
    float lastDamageShow = -1;
    float addDamageFontY = 0;
    float damageFontBaseY = 0;
    bool electricShock = false;
    bool overTurnTest = false;

    // --- creation and spawn ---
    void Awake() override;
    // The walk off the screen of an enemy sent out, and the red outline of super armour.
    void FixedUpdate() override;
    void OnDisable() override;
    // (Re)initialises the enemy; the map re-arms a pooled enemy before calling it.
    virtual void Init();
    // Takes the spawn record and the table row's numbers.
    virtual void SetData(std::shared_ptr<EnemyData> row);
    void SetPosition();
    virtual void FreeRigidbodyConstraints();
    // Attack and life from the row's base: the stage revision percent, then the map revision
    // percent per map past the first (a third of it for a tournament mid boss's life), then the
    // additional percent, in decimal arithmetic, kept whole.
    void SetStatRevise(int stageAtkRevise, int stageHpRevise, int mapAtkRevise, int mapHpRevise, int mapIndex);
    void AddAtkBuff(float percent) { buffAtkPercent += static_cast<int>(percent); }
    void AddHpBuff(float percent) { buffLifePercent += static_cast<int>(percent); }
    void AddBulletSpeedBuff(float percent) { buffBulletSpeedPercent += static_cast<int>(percent); }
    void SetBuffStat();
    // Element 1 fire, 2 ice, 3 lightning.
    void SetElementImmuneOn(int element, bool on);
    void SetBodyHitInfo();

    // --- attack cycle (clip events call the ones without arguments by name) ---
    void AttackOn(int index);
    void AttackColliderOff(int index);
    virtual void AttackReadyAniStart();
    virtual void AttackAniStart();
    virtual void AttackFinishStart();
    virtual engine::Routine AttackReadyAniStartEvent(float seconds);
    virtual engine::Routine AttackAniStartEvent(float seconds);
    virtual engine::Routine AttackFinishAniStartEvent(float seconds);
    virtual void AttackStart();
    virtual void AttackReady();
    virtual engine::Routine DelayedAttack(float seconds);
    virtual engine::Routine AttackRetry();
    virtual void AttackFinish();
    virtual void AttackEnd() {}
    virtual void BodyAttack() {}
    virtual void BodyAttackEnd() {}
    // Plays a state of layer 0 when the animator has it.
    bool PlayState(const char* state);
    bool HasState(const char* state) const;
    bool Alive() const { return life > engine::Decimal(0); }

    // --- hits, knock-back, debuffs, death ---
    // A player's hit; answers whether it was taken.
    virtual bool PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount,
                                bool magic, engine::Vector2 knockback, int debuffUid);
    // One hit's damage.
    virtual void Damaged(float damage, int damageType, bool magic, bool immune, int debuffUid);
    virtual void AttackCancel() {}
    virtual void DamageReaction(AttackEffectObject::AttackType attackType, bool immune, engine::Vector2 knockback);
    virtual void KnockBack(bool immune);
    virtual engine::Routine KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool attackCancel);
    // A push without damage.
    virtual void AddForce(engine::Vector3 force);
    // Shrugs off magic (magic true) or physical hits, unless frozen.
    virtual bool CheckImmune(bool magic) const;
    bool knockbackAbleCheck() const { return !isBlocked && !superArmorOn; }
    // The end of a push: held still on the ground, free to fall in the air.
    void SettleAfterPush();
    void AddDebuff(int debuffUid);
    void RemoveDebuff(int uid);
    void RemoveAllDebuff();
    engine::Routine ElectricShock(float duration);
    void StartElectricShock(float duration);
    virtual bool Dead();
    void DropDeadReward();
    void ForcedDead();
    void CheckDead();

    // --- stop, freeze, time stop, boss stop, turn-over ---
    virtual void TimeStop(bool stop);
    virtual void Active();
    virtual void Stop();
    virtual void Freeze(bool on);
    // A boss holds still while the character revives and fights on afterwards.
    virtual void BossStop();
    virtual void BossActive();
    virtual void OverTurnOn(int turnCount, float speed, bool forced);
    virtual void OverTurnOff();
    virtual engine::Routine OverTurn(int turnCount, float speed);

    // --- ground and contacts ---
    virtual void GroundEnterCheck();
    virtual void GroundExitCheck();
    void CrashBlock();
    virtual void ColliderCheck(engine::Collider2D* /*collider*/) {}
    // The layers (bit n for layer n) of the colliders ColliderCheck can act on.
    virtual uint32_t ColliderCheckLayers() const { return 0; }
    virtual void CollisionCheck(const engine::Collision2D& collision);
    virtual void RangeCheck() {}
    virtual void RangeOutCheck() {}
    virtual void AttackRangeCheck() {}
    virtual void AttackRangeOutCheck() {}
    // The player jumped; the bosses that judge jump timing answer it.
    virtual void JumpInputCheck() {}
    void RunStart() { runOn = true; }
    void RunStop() { runOn = false; }

    // --- leaving play ---
    // Release hook; the common enemy has nothing to let go.
    virtual void EnactiveObj() {}
    // Leaves the screen to the left before a boss fight.
    void GoOut();
    virtual void Fall();
    // Left the play area at the left edge: off the live list, back to its pool, hidden.
    virtual void LeftOut();
    engine::Routine DelayedInactive(float seconds);
    virtual void DeadAnimationOn();
    void DeadFinish();
    // A boss's reaction to the end of the run.
    virtual void GameEnd() {}

    // --- bullets ---
    virtual void DisableBulletObj(engine::GameObject* bullet);
    // A bullet from the pool (or a new one of the template), parented beside the enemy and
    // placed at the muzzle offset, on the used list; nullptr when the template makes nothing.
    engine::GameObject* TakeBullet(const std::string& prefab, engine::Vector3 muzzle);

    // --- outline ---
    void OutlineOn(bool on);
    void SwitchSuperArmor(bool on);
    void UpdateOutline(bool on);
    void UpdateOutline(bool outline, engine::Color color, int size);
    engine::Routine OutlineChange();

    // --- accessors ---
    engine::Decimal GetAtk() const { return atk; }
    bool GetKnockBackOn() const { return knockBackOn; }
    bool GetBossAppear() const { return bossAppear; }
    void SetBossAppear(bool on) { bossAppear = on; }
    void SetUndying(bool on) { undying = on; }
    bool GetIsGround() const { return isGround; }
    bool GetFreezeOn() const { return freezeOn; }
    bool GetSuperArmorOn() const { return superArmorOn; }
    bool GetMidBoss() const { return midBoss; }
    void SetMidBoss(bool on) { midBoss = on; }
    int GetChapter() const { return chapter; }
    void SetChapter(int value) { chapter = value; }
    bool GetDead() const { return dead; }
    bool GetDeadHit() const { return deadHit; }
    bool GetElectricShock() const { return electricShock; }
    int GetScrollDropNum() const { return scrollDropNum; }
    void SetScrollDropNum(int value) { scrollDropNum = value; }
    void SetAdditionalLife(int value) { additionalLife = value; }
    void SetAdditionalAtk(int value) { additionalAtk = value; }
    const std::shared_ptr<EnemyData>& GetEnemyData() const { return enemyData; }
    void SetKnockBackSpeed(float value) { knockBackSpeed = value; }
    // The row's uid, or "-1" without a row.
    std::string GetEnemyUid() const;
    EnemyData::EnemyType GetEnemyType() const;
    virtual bool IsBoss() const;
    bool IsAlive() const { return Alive(); }

protected:
    // Stops the held routine, if any, and forgets it.
    void Halt(engine::RoutineHandle& routine);
    // The physics clock: the last physics step's time.
    static float Now();
    engine::RoutineHandle attackReadyAniStartEventCoroutine;
    engine::RoutineHandle attackAniStartEventCoroutine;
    engine::RoutineHandle attackFinishAniStartEventCoroutine;
    engine::RoutineHandle delayedAttackCoroutine;
    engine::RoutineHandle attackRetryCoroutine;
    engine::RoutineHandle knockBackCoroutine;
    engine::RoutineHandle overTurnCoroutine;
    engine::RoutineHandle changeOutlineCoroutine;
    engine::RoutineHandle electricDurationCoroutine;

private:
    void ReturnToPool();
    void ApplyOutline(engine::SpriteRenderer* renderer, bool outline, engine::Color color, int size);
    engine::Material* BodyMaterial();
};
