#pragma once
#include "enemies/EnemyObject.h"

#include <array>

// The ninja: a leaping thrower. Each attack jumps to a fixed height above its spawn with its body
// box on, throws one star at the top along the row's angle and drops back.
class NinzaEnemyObj : public EnemyObject {
public:
    std::string attackObj = "Bullet/Star";
    bool escapeOn = false;
    bool jumpOn = false;
    float jumpAddY = 3;
    engine::Vector3 jumpMaxPosition;
    bool attacked = false;
    std::array<engine::GameObject*, 4> attackEffectObjects{};
    float jumpXSpeed = 0.5f;
    float jumpYSpeed = 0;
    float jumpYTime = 0.4f;
    float moveStartX = 0;

    void Awake() override;
    void Update() override;
    void Init() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    engine::Routine AttackAniStartEvent(float seconds) override;
    void DamageReaction(AttackEffectObject::AttackType attackType, bool immune, engine::Vector2 knockback) override;
    engine::Routine KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool attackCancel) override;
    bool Dead() override;
    void RangeCheck() override;
    void AttackRangeCheck() override;
    void AttackRangeOutCheck() override {}
    void GroundEnterCheck() override;
    void GroundExitCheck() override;
    void AttackJumpStart();
    void AttackRangeOn();
    void AttackShot();
    void AttackLanding();
    void Escape();

    static constexpr int kJumpSound = 49;
    static constexpr int kThrowSound = 50;
    static constexpr int kLandSound = 51;
};
