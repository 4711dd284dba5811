#pragma once
#include "buffs/HitEffectPool.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class EnemyObject;
class ThrowSwordBuffObj;

namespace engine {
class GameObject;
class TweenScale;
}  // namespace engine

// A thrown element sword: it waits where it was put, growing, then flies at 30 units a second
// through every enemy in its way until it has passed 15 units beyond where it set off, landing its
// element by its chance; a lightning sword starts a chain lightning on what it meets.
class ThrowSwordObj : public engine::Component {
public:
    static constexpr float kSpeed = 30;
    static constexpr float kReach = 15;
    static constexpr int kWaitSound = 61;
    static constexpr int kShotSound = 62;
    static constexpr int kHitSound = 63;
    static constexpr int kLightning = 3;
    ThrowSwordBuffObj* buffRoot = nullptr;
    engine::GameObject* spriteObj = nullptr;
    // Kept for the run: a sword thrown again reuses its particles.
    HitEffectPool hitEffects;
    engine::Handle<EnemyObject> target;
    bool shot = false;
    engine::Vector3 direction;
    float speed = kSpeed;
    engine::Vector3 endPosition;
    int atk = 0;
    float delay = 0;
    int element = 0;
    engine::GameObject* lightningEffectObj = nullptr;
    int chance = 0;
    engine::TweenScale* tweenScale = nullptr;
    // The picture's facing, degrees about the view axis.
    float facing = 0;

    void Init(EnemyObject* aim, int attack, float wait, int swordElement, int elementChance);
    void Shot();
    void DisableObj();
    void LightningEffectOff();
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    // How far it has flown; a sword that does not fly forward ends at its reach.
    float flown = 0;
    engine::RoutineHandle shotRoutine;
    engine::Routine DelayedShot();
    void Aim();
};
