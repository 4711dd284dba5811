#pragma once
#include "buffs/SwordAim.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class EnemyObject;

namespace engine {
class GameObject;
class TweenScale;
}  // namespace engine

// A sword that grows where it was put for its wait, then flies at 30 units a second at its target
// (straight ahead when the target is gone) until it passes the end of its flight. One aimed at or
// behind its own place never passes that end, so it ends once it has flown its reach.
class FlyingSwordObj : public engine::Component {
public:
    static constexpr float kSpeed = 30;
    static constexpr float kReach = 15;
    static constexpr int kHitSound = 63;

    engine::GameObject* spriteObj = nullptr;
    engine::TweenScale* tweenScale = nullptr;
    engine::Handle<EnemyObject> target;
    bool shot = false;
    engine::Vector3 direction;
    float speed = kSpeed;
    engine::Vector3 endPosition;
    int atk = 0;
    float delay = 0;
    // The picture's facing, degrees about the view axis.
    float facing = 0;

    // The scale tween grows the sword over 0.95 of the wait.
    void Init(EnemyObject* aim, int attack, float wait);
    void Shot();
    void DisableObj();
    void Update() override;

protected:
    // The flight from `at` at a live target's place.
    virtual SwordAim FlightTo(engine::Vector3 at, engine::Vector3 to) const { return SwordAim::At(at, to, kReach); }
    // The flight when the wait is over; a falling sword has its own.
    virtual SwordAim Flight(engine::Vector3 at) const;
    virtual bool Arrived(engine::Vector3 at) const;
    virtual void OnWait() {}
    virtual void OnShot() {}
    // Back to its owner's idle list.
    virtual void Retire() {}

private:
    // How far it has flown, for a sword that never passes its end.
    float flown = 0;
    engine::RoutineHandle shotRoutine;
    engine::Routine DelayedShot();
};
