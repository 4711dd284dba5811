#pragma once
#include "enemies/EnemyObject.h"

#include <array>

class SlimeBoss;

namespace engine {
class SpriteRenderer;
class TweenPosition;
}  // namespace engine

// A piece of the slime boss. It moves only when the boss tells it: a flight to its gathering place
// and a charge to the left, a move to a ready place and a dash after a warning line, and a flight
// back to the fuse point; it reports the end of each step to the boss. Player hits on a piece enter
// through Attacked and do nothing.
class SmallSlimeBoss : public EnemyObject {
public:
    enum class Type { SUB = 0, MAIN = 1 };

    // Below this world y a piece that ran off the ground is held until it is called back.
    static constexpr float kFallDepth = -13;
    // A charge ends this far left.
    static constexpr float kChargeEnd = -25;

    SlimeBoss* slimeBoss = nullptr;
    Type type = Type::SUB;
    engine::Vector3 startPosition;
    engine::TweenPosition* tweenPosition = nullptr;
    AttackEffectObject* attackColliderObj = nullptr;
    AttackWarningObj* attackWarningObj = nullptr;
    int mainAttackType = 0;
    bool fall = false;
    bool initPosition = false;
    bool attackEnd = false;
    float p1MoveSpeed = 0;
    float returnSpeed = 1;
    engine::Vector3 p3StartPosition;
    engine::Vector3 p3TargetPosition;
    float p3AttackWarningTime = 0;
    engine::Vector3 p3AttackDir;
    float p3AttackSpeed = 0;
    float p3AttackDistance = 0;
    engine::RoutineHandle attackCoroutine;

    void Awake() override;
    // The enemy base's per-step behaviour is not a piece's.
    void FixedUpdate() override {}

    void TweenPositionOn();
    void TweenPositionEnd();
    void Pattern1Attack() { AttackStart(); }
    void AttackStart() override;
    void AttackEnd() override;
    // The move to a ready place, run on the boss.
    engine::Routine Pattern3Ready(engine::Vector3 start, engine::Vector3 ready, engine::Vector3 target, float warningTime,
                                  float attackSpeed, float attackDistance);
    void Pattern3Attack();
    void ReturnToFuse(engine::Vector3 returnPosition);

    virtual void Attacked(float power, AttackEffectObject::AttackType attackType, int damageType, int hitCount, bool magic,
                          engine::Vector2 knockback, int debuffUid);
    // Starts the fall watch, once a charge.
    void GroundEnterCheck() override;

private:
    engine::Routine Charge();
    engine::Routine FallWatch();
    engine::Routine Warning();
    engine::Routine Dash();
    void Lock();
    void ShowHitBox();
    float BossAtk() const;
};

// Makes a sprite's outline blink red and white, thick and thin.
class SlimeBossOutlineControl : public engine::Component {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    bool outlineOn = false;
    std::array<engine::Color, 4> outlineColor{engine::Color{1, 0, 0, 1}, engine::Color{1, 0, 0, 1}, engine::Color::White(),
                                              engine::Color::White()};
    std::array<int, 4> outlineSize{3, 1, 3, 1};
    int index = 0;
    engine::RoutineHandle changeCoroutine;

    void OutlineOn(bool on);
    void UpdateOutline(bool outline, engine::Color color, int size);

private:
    engine::Routine Change();
    bool started = false;
};
