#pragma once
#include "enemies/EnemyObject.h"

class DefenderEnemyObj;

// The defender's shield: when it breaks it flies off for 2 s and hurts the other enemies it meets.
class DefenderEnemyShieldObj : public engine::Component {
public:
    DefenderEnemyObj* defenderEnemyObj = nullptr;
    engine::Rigidbody2D* rigidbody = nullptr;

    void Awake() override;
    void ShieldBreak();
    engine::Routine AutoOff(float seconds);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The defender: it raises its shield when it sees the character; the shield guards every hit,
// worn down by close-combat hits and broken at once by a dash. In range it strikes in a loop.
class DefenderEnemyObj : public EnemyObject {
public:
    DefenderEnemyShieldObj* shieldObj = nullptr;
    bool defenceOn = false;
    engine::GameObject* defendEffect = nullptr;
    int defenceCount = 0;

    void Awake() override;
    void Init() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    engine::Routine AttackAniStartEvent(float seconds) override;
    void AttackReady() override;
    void BodyAttack() override;
    void BodyAttackEnd() override;
    bool PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount,
                        bool magic, engine::Vector2 knockback, int debuffUid) override;
    void DamageReaction(AttackEffectObject::AttackType attackType, bool immune, engine::Vector2 knockback) override;
    engine::Routine KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool attackCancel) override;
    void KnockBack(bool immune) override;
    void Active() override;
    void Stop() override;
    bool Dead() override;
    void RangeCheck() override;
    void AttackRangeCheck() override;
    void DefenceOn();
    void DefenceOff();
    void DefenceActive();
    void ShieldBreak();

    static constexpr int kAttackSound = 37;
    static constexpr int kGuardSound = 38;
    static constexpr int kBreakSound = 39;

private:
    void StopAttackRoutines();
};
