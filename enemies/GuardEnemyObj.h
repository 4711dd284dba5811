#pragma once
#include "character/AttackEffectObject.h"
#include "enemies/EnemyObject.h"

namespace engine {
class TweenRotation;
}

// The guard's weapon box: it hurts the character whenever it touches it, frozen owner or not.
class GuardEnemyAtk : public AttackEffectObject {
public:
    void ActiveEffect() override {}
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The guarding walker: it walks at the character once it sees it, halts in attack range and
// attacks in a loop with a short body box and a swinging weapon. A heavy guard has super armour.
class GuardEnemyObj : public EnemyObject {
public:
    engine::GameObject* attackObj = nullptr;
    engine::TweenRotation* attackTween = nullptr;

    void Awake() override;
    void Update() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    engine::Routine AttackAniStartEvent(float seconds) override;
    void AttackReady() override;
    engine::Routine DelayedAttack(float seconds) override;
    void BodyAttack() override {}
    void BodyAttackEnd() override;
    void DamageReaction(AttackEffectObject::AttackType attackType, bool immune, engine::Vector2 knockback) override;
    engine::Routine KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool attackCancel) override;
    bool Dead() override;
    void RangeCheck() override;
    void AttackRangeCheck() override;
    void AttackRangeOutCheck() override {}
    void GroundEnterCheck() override;
    void MoveStart();
    void MoveStop() { moveOn = false; }
    void AttackPlay();
    void AttackTweenEnd();

private:
    void BreakAttack();
};
