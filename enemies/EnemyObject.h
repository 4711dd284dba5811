#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Component.h"
#include "engine/Decimal.h"
#include "engine/Math.h"
#include "enemies/EnemyData.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Rigidbody2D;
}

// Base of every enemy and boss on the stage: the row it was placed from, its strength as the map
// and the run scale it, and the hooks the run calls when it pools the enemy. Kinds derive from it.
class EnemyObject : public engine::Component {
public:
    // Percent added by the map (infinite-mode carry-over).
    int additionalAtk = 0;
    int additionalLife = 0;
    int scrollDropNum = 0;
    bool midBoss = false;
    bool bossAppear = false;
    int chapter = 0;
    engine::Vector3 bossRootPosition;
    // Carries the body sensor and box collider.
    engine::GameObject* bodyObj = nullptr;
    engine::Rigidbody2D* m_rigidbody = nullptr;
    engine::Animator* animator = nullptr;
    // Absent for an enemy without a row.
    std::shared_ptr<EnemyData> enemyData;
    engine::Decimal atk;
    engine::Decimal finalAtk;
    engine::Decimal life;
    engine::Decimal maxLife;
    engine::Decimal baseLife;
    // The body-contact hit box's attack, armed by SetBodyHitInfo.
    engine::Decimal bodyHitAtk;
    // Buff percents added by the run's loadout.
    float atkBuff = 0;
    float hpBuff = 0;
    float bulletSpeedBuff = 0;
    // Fire, ice, lightning.
    std::array<bool, 3> elementImmune{};
    bool dead = false;
    // A dead enemy that can still be hit.
    bool deadHit = false;
    bool isGround = false;
    float knockBackSpeed = 0;
    bool superArmorOn = false;
    bool overTurn = false;
    bool timeStop = false;
    // Set by code that makes a boss without a row (the character's tests, for one).
    bool isBoss = false;
    // Walking off the screen to the left, out of a boss's way.
    bool goOut = false;
    static constexpr float kGoOutSpeed = 6;

    void Awake() override;
    // The walk off the screen of an enemy sent out.
    void FixedUpdate() override;

    virtual void SetData(std::shared_ptr<EnemyData> row);
    // (Re)initialises the enemy; the map re-arms a pooled enemy before calling it.
    virtual void Init();
    void SetPosition();
    virtual void FreeRigidbodyConstraints();
    // Attack and life from the row's base: the stage revision percent, then the map revision
    // percent per map past the first (a third of it for a tournament mid boss's life), then the
    // additional percent, in decimal arithmetic.
    void SetStatRevise(int stageAtkRevise, int stageHpRevise, int mapAtkRevise, int mapHpRevise, int mapIndex);
    void AddAtkBuff(float percent) { atkBuff += percent; }
    void AddHpBuff(float percent) { hpBuff += percent; }
    void AddBulletSpeedBuff(float percent) { bulletSpeedBuff += percent; }
    void SetBuffStat();
    // Element 1 fire, 2 ice, 3 lightning.
    void SetElementImmuneOn(int element, bool on);
    void SetBodyHitInfo() { bodyHitAtk = finalAtk; }
    std::string GetEnemyUid() const;
    EnemyData::EnemyType GetEnemyType() const;
    virtual bool IsBoss() const;
    // A player's hit; answers whether it landed. The kinds bring the damage and the reaction.
    virtual bool PlayerAttacked(float /*damage*/, AttackEffectObject::AttackType /*attackType*/, int /*damageType*/,
                                int /*hitCount*/, bool /*magic*/, engine::Vector2 /*knockback*/, int /*debuffUid*/) {
        return false;
    }
    // Plain damage, without the hit's reaction; the kinds bring it.
    virtual void Damaged(float /*damage*/, int /*damageType*/, bool /*magic*/, bool /*immune*/, int /*debuffUid*/) {}
    // Shrugs off magic (magic true) or physical hits.
    virtual bool CheckImmune(bool /*magic*/) const { return false; }
    // A push without damage.
    virtual void AddForce(engine::Vector3 /*force*/) {}
    // The player jumped; the bosses that judge jump timing answer it.
    virtual void JumpInputCheck() {}

    // Release hook; the common enemy has nothing to let go.
    virtual void EnactiveObj() {}
    // Left the play area at the left edge: off the live list, back to its pool, hidden.
    virtual void LeftOut();
    // Leaves the screen to the left before a boss fight.
    virtual void GoOut() { goOut = true; }
    virtual void OverTurnOff();
    virtual void TimeStop(bool stop);
    // A boss holds still while the character revives and fights on afterwards.
    virtual void BossStop() {}
    virtual void BossActive() {}
    // A boss's reaction to the end of the run.
    virtual void GameEnd() {}
};
