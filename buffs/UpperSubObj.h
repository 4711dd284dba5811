#pragma once
#include "buffs/HitEffectPool.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class BuffGroundSensor;
class UpperSubBuffObj;

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

// One ground wave of the upper attack: found on ground, it runs forward at 11.2 units a second,
// fading, for half its time; the first enemy it meets ends it, and so does the ground's end. Its
// box stands taller with every stack.
class UpperSubObj : public engine::Component {
public:
    static constexpr float kMoveSpeed = 14;
    static constexpr float kSpeedShare = 0.8f;
    static constexpr int kHitSound = 65;
    UpperSubBuffObj* buffRoot = nullptr;
    engine::BoxCollider2D* boxCollider2D = nullptr;
    engine::GameObject* spriteRootObj = nullptr;
    BuffGroundSensor* buffGroundSensor = nullptr;
    engine::SpriteRenderer* effectSpriteRenderer = nullptr;
    // Kept for the run: a wave sent again reuses its particles.
    HitEffectPool hitEffects;
    int atk = 0;
    float duration = 0;
    engine::Vector3 startPosition;
    bool moveOn = false;
    float moveSpeed = kMoveSpeed;
    float effectAlpha = 1;
    // Hundredths of alpha lost a frame once it is ending.
    float disableSpeed = 4;

    void Init(int attack, float seconds, int stacks);
    void EffectOn();
    void GroundExit();
    void DisableObj();
    void MoveStop() { moveOn = false; }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::RoutineHandle autoOffCoroutine;
    engine::RoutineHandle disableCoroutine;
    engine::Routine AutoOff();
    engine::Routine Disable();
    void ApplyAlpha();
};
