#pragma once
#include "character/AttackEffectObject.h"
#include "enemies/EnemyObject.h"

class FlyingEnemyObj;

// The diver's dive box: it cuts the dive short when it hits the character.
class FlyingEnemyAtk : public AttackEffectObject {
public:
    FlyingEnemyObj* root = nullptr;

    void ActiveEffect() override {}
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The flying diver: it hangs at its height until it sees the character, then flies left in
// super armour, diving straight down to hurt the character and climbing back.
class FlyingEnemyObj : public EnemyObject {
public:
    float basicHeight = 0;
    float startY = 0;
    // Vertical settle: -1 down, 0 none, +1 up.
    int moveY = 0;
    int audioNum = -1;

    void Awake() override;
    void Update() override;
    void Init() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    void FreeRigidbodyConstraints() override;
    void AttackAniStart() override {}
    void AttackFinishStart() override;
    engine::Routine AttackReadyAniStartEvent(float seconds) override;
    void AttackStart() override;
    engine::Routine DelayedAttack(float seconds) override;
    void DamageReaction(AttackEffectObject::AttackType attackType, bool immune, engine::Vector2 knockback) override;
    void KnockBack(bool immune) override;
    engine::Routine KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool attackCancel) override;
    void Active() override;
    void Stop() override;
    bool Dead() override;
    engine::Routine OverTurn(int turnCount, float speed) override;
    void ColliderCheck(engine::Collider2D* collider) override;
    uint32_t ColliderCheckLayers() const override { return ~0u; }  // by tag: any layer
    void RangeCheck() override;
    void AttackRangeCheck() override;
    void GroundEnterCheck() override;
    void GroundExitCheck() override { isGround = false; }
    void MoveStart();
    void MoveStop();
    void AttackEnd() override;
    void AttackFinishAniStart();
    void HitPlayer();

    static constexpr int kFlightSound = 46;
    static constexpr float kDiveFloor = -3;

protected:
    // Dive A: the wind-up, then down until the floor height.
    engine::Routine AttackOnDive();
    engine::Routine Dive();
    engine::Routine Climb();
    void StopDive();
    void StopFlightSound();
    void TouchCharacter(engine::Collider2D* collider, bool climbBack);
    engine::RoutineHandle attackCoroutine;
    engine::RoutineHandle climbCoroutine;
    // Cleared by the piercer, which never climbs back nor settles to its height.
    bool climbs = true;
    bool settles = true;
};
