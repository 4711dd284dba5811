#pragma once
#include "enemies/EnemyObject.h"

// The jumping charger: once it sees the character it runs at it under super armour with its
// charge box on, speeds up in attack range, then keeps charging faster or leaps up at even odds.
class JumpEnemyObj : public EnemyObject {
public:
    float accelSpeed = 0;
    bool checkTarget = false;
    bool jump = false;
    float jumpForce = 0;
    int runAudioNum = -1;
    int jumpAudioNum = -1;

    void Awake() override;
    void Update() override;
    void Init() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    void AttackAniStart() override;
    engine::Routine AttackReadyAniStartEvent(float seconds) override;
    engine::Routine DelayedAttack(float seconds) override;
    void AttackFinish() override {}
    void AttackEnd() override;
    void DamageReaction(AttackEffectObject::AttackType attackType, bool immune, engine::Vector2 knockback) override;
    engine::Routine KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool attackCancel) override;
    void Active() override;
    void Stop() override;
    bool Dead() override;
    engine::Routine OverTurn(int turnCount, float speed) override;
    void EnactiveObj() override;
    void RangeCheck() override;
    void AttackRangeCheck() override;
    void GroundEnterCheck() override;
    void GroundExitCheck() override { isGround = false; }
    void MoveStart();
    void Jump();
    void MoveStop() { moveOn = false; }
    engine::Routine MoveReady();

    static constexpr int kRunSound = 41;
    static constexpr int kJumpSound = 42;

private:
    void StopSounds();
    void StopAttackRoutines();
};
