/*
 * Flies a sword in two stages. Init stores the target, attack and wait and starts the growth; Shot
 * starts a routine that waits, then fixes the end point, direction and facing once, and Update
 * carries the sword along that straight line. Init has to come before Shot, whose routine reads
 * the wait. `shot` gates the movement, so nothing moves until the wait is over.
 */
#include "buffs/FlyingSwordObj.h"

#include "buffs/BuffHits.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/TweenScale.h"

void FlyingSwordObj::Init(EnemyObject* aim, int attack, float wait) {
    target = aim;
    atk = attack;
    delay = wait;
    shot = false;
    flown = 0;
    if (tweenScale != nullptr) {
        // A wait of 1 s gives a tween of 0.95 s, so the sword is full size just before it flies.
        tweenScale->duration = delay * 0.95f;
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
    }
}

void FlyingSwordObj::Shot() {
    StopCoroutine(shotRoutine);
    shotRoutine = StartCoroutine(DelayedShot());
}

engine::Routine FlyingSwordObj::DelayedShot() {
    OnWait();
    co_await engine::WaitForSeconds(delay);
    // Cleared before DisableObj can be reached below, which would otherwise stop the very routine
    // that is calling it.
    shotRoutine = {};
    const SwordAim flight = Flight(transform().position());
    endPosition = flight.endPosition;
    direction = flight.direction;
    facing = flight.facing;
    if (spriteObj != nullptr) spriteObj->transform().SetRotation(facing);
    buffhits::MoveUnder(*gameObject(), buffhits::StageRootObject());
    shot = true;
    OnShot();
    // A target on the sword's own place gives it nowhere to fly.
    if (direction.x == 0 && direction.y == 0) DisableObj();
}

SwordAim FlyingSwordObj::Flight(engine::Vector3 at) const {
    // Read only after the wait, so a target lost or switched off meanwhile is noticed here.
    const EnemyObject* aim = target.Get();
    if (aim == nullptr || !aim->gameObject()->activeInHierarchy()) return SwordAim::Ahead(at, kReach);
    return FlightTo(at, aim->transform().position());
}

// Only a flight to the right ends at its end point; with direction.x at 0 or below the distance
// flown decides, 15 units or half a second at the default speed.
bool FlyingSwordObj::Arrived(engine::Vector3 at) const { return direction.x > 0 ? at.x >= endPosition.x : flown >= kReach; }

void FlyingSwordObj::Update() {
    if (!shot) return;
    const float step = speed * engine::Time::deltaTime();
    transform().Translate(direction * step);
    flown += step;
    if (Arrived(transform().position())) DisableObj();
}

void FlyingSwordObj::DisableObj() {
    shot = false;
    StopCoroutine(shotRoutine);
    shotRoutine = {};
    Retire();
    gameObject()->SetActive(false);
}
