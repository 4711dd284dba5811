#pragma once
#include "enemies/EnemyObject.h"

// The sniper: in attack range it aims (its line tracking the character), locks and fires along the
// locked direction, again and again while the character is to its left.
class SniperEnemyObj : public EnemyObject {
public:
    std::string attackObj = "Bullet/Enemy";
    engine::Vector3 attackDirection{-1, 0, 0};
    bool attackReady = false;

    void Awake() override;
    void Init() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    void AttackReadyAniStart() override;
    engine::Routine AttackReadyAniStartEvent(float seconds) override;
    engine::Routine AttackAniStartEvent(float seconds) override;
    void AttackReady() override;
    engine::Routine DelayedAttack(float seconds) override;
    void AttackCancel() override;
    void DamageReaction(AttackEffectObject::AttackType attackType, bool immune, engine::Vector2 knockback) override;
    engine::Routine KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool attackCancel) override;
    void Active() override;
    void Stop() override;
    bool Dead() override;
    void RangeCheck() override;
    void AttackRangeCheck() override;
    void AttackRangeOutCheck() override {}
    void GroundEnterCheck() override;
    void AttackPlay();
    void Attack();
    engine::Routine WarningStart(float seconds);

private:
    engine::RoutineHandle warningCoroutine;
};
