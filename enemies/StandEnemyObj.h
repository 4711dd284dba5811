#pragma once
#include "enemies/EnemyObject.h"

class CharacterObject;

// The stand enemy: an obstacle that hurts only through its body box and keeps animating
// whatever pauses the others.
class StandEnemyObj : public EnemyObject {
public:
    void Active() override {}
    void Stop() override {}
    void RangeCheck() override {}
    void GroundExitCheck() override;
};

// The sting: a spiked body under super armour that hurts on contact. A rising or jumping attack
// flips it; a flipped or dead sting kicked slides right and throws the enemies it runs into.
class StingEnemyObj : public EnemyObject {
public:
    engine::GameObject* hitEffect = nullptr;

    void Awake() override;
    void Init() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    void BodyAttack() override;
    bool PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount,
                        bool magic, engine::Vector2 knockback, int debuffUid) override;
    void DamageReaction(AttackEffectObject::AttackType attackType, bool immune, engine::Vector2 knockback) override;
    engine::Routine KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool attackCancel) override;
    bool Dead() override;
    void CollisionCheck(const engine::Collision2D& collision) override;
    void ColliderCheck(engine::Collider2D* collider) override;
    uint32_t ColliderCheckLayers() const override { return ~0u; }  // by tag: any layer
    void GroundEnterCheck() override;
    engine::Routine DeadKnockBack();

    static constexpr float kSlideSpeed = 20;

private:
    void RestartSlide();
    void Sting(CharacterObject* character);
    engine::RoutineHandle deadKnockBackCoroutine;
};
