#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class EnemyObject;
class HolySwordBuffObj;

namespace engine {
class GameObject;
class TweenScale;
}  // namespace engine

// A sword of light: it grows where it was put for its delay, then flies at 30 units a second
// through every enemy it meets, or falls 10 units straight down when it is the falling one.
class HolySwordObj : public engine::Component {
public:
    static constexpr float kSpeed = 30;
    static constexpr float kReach = 15;
    static constexpr float kFall = 10;
    static constexpr int kHitSound = 63;
    HolySwordBuffObj* buffRoot = nullptr;
    engine::GameObject* spriteObj = nullptr;
    engine::TweenScale* tweenScale = nullptr;
    engine::Handle<EnemyObject> target;
    bool shot = false;
    engine::Vector3 direction;
    float speed = kSpeed;
    engine::Vector3 endPosition;
    int atk = 0;
    float delay = 0;
    int chance = 0;
    int powerUp = 0;
    bool purification = false;
    bool vertical = false;
    // The picture's facing, degrees about the view axis.
    float facing = 0;

    void Init(EnemyObject* aim, int attack, float wait, bool falling);
    void Shot();
    void DisableObj();
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    // How far it has flown; a sword that does not fly forward ends at its reach.
    float flown = 0;
    engine::RoutineHandle shotRoutine;
    engine::Routine DelayedShot();
    void Aim();
};
