#pragma once
#include "enemies/FlyingEnemyObj.h"

#include <array>

namespace engine {
class TweenAlpha;
class TweenScale;
}  // namespace engine

// The piercer's warning line at the screen's right edge.
class FlyingPierceWarningObj : public engine::Component {
public:
    engine::TweenAlpha* lineTweenAlpha = nullptr;
    engine::TweenScale* markTweenScale = nullptr;

    // Both tweens from their start.
    void TweenOn();
};

// The hard-mode flyer that pierces the stage from the right: seeing the character it warns at the
// screen's edge, in attack range it flies left through the character, hurting it once. It shares
// the diver's dives and knock-back, without the climb.
class FlyingPierceEnemyObj : public FlyingEnemyObj {
public:
    FlyingPierceWarningObj* flyingPierceWarningObj = nullptr;
    // The lowest and highest floor it may appear on.
    std::array<int, 2> floorRandom{1, 1};

    void Awake() override;
    void Update() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    void DamageReaction(AttackEffectObject::AttackType attackType, bool immune, engine::Vector2 knockback) override;
    void Freeze(bool on) override;
    void OverTurnOn(int turnCount, float speed, bool forced) override;
    bool Dead() override;
    void ColliderCheck(engine::Collider2D* collider) override;
    uint32_t ColliderCheckLayers() const override { return ~0u; }  // by tag: any layer
    void RangeCheck() override;
    void AttackRangeCheck() override;
    void WarningOn();
    void MoveStart();

    static constexpr int kWarningSound = 175;
    static constexpr int kPierceSound = 176;
    // Its first-appearance card, whatever its own row.
    static constexpr const char* kCardUid = "203";
};
