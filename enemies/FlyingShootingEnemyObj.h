#pragma once
#include "enemies/EnemyObject.h"

// The flying shooter: it hovers at its height and, in attack range, fires along the row's angle
// again and again; hits knock it about, and it floats back and shoots on.
class FlyingShootingEnemyObj : public EnemyObject {
public:
    std::string attackObj = "Bullet/Enemy";
    float startY = 0;
    int moveY = 0;
    bool attackReady = false;

    void Awake() override;
    void Update() override;
    void Init() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    void AttackReadyAniStart() override;
    engine::Routine AttackAniStartEvent(float seconds) override;
    void AttackReady() override;
    engine::Routine DelayedAttack(float seconds) override;
    engine::Routine AttackRetry() override;
    void DamageReaction(AttackEffectObject::AttackType attackType, bool immune, engine::Vector2 knockback) override;
    void KnockBack(bool immune) override;
    engine::Routine KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool attackCancel) override;
    void TimeStop(bool stop) override;
    void Active() override;
    void Stop() override;
    bool Dead() override;
    void RangeCheck() override;
    void AttackRangeCheck() override;
    void Attack();

    static constexpr int kShotSound = 40;
};

// The flying bomb: off screen until it sees the character, it flies left with a marker at the
// screen's edge; in attack range it is spent, hurting the character unless the character dashes.
class FlyingBombEnemyObj : public EnemyObject {
public:
    engine::GameObject* appearWarning = nullptr;
    bool appearWarningOn = false;
    engine::GameObject* bombEffect = nullptr;

    void Awake() override;
    void Update() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    void DamageReaction(AttackEffectObject::AttackType attackType, bool immune, engine::Vector2 knockback) override;
    void KnockBack(bool immune) override;
    engine::Routine KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool attackCancel) override;
    void Active() override;
    void Stop() override;
    void RangeCheck() override;
    void AttackRangeCheck() override;
    void MoveStart();
    void MoveStop() { moveOn = false; }

    // The marker stands at x 8 and goes at x < 9: the screen's width in points over 200.
    static float EdgeX();
};
