/*
 * Moves the meteor down a fixed slope each frame from MoveStart until MoveStop.
 */
#include "buffs/MeteorEffectObj.h"

#include "buffs/MeteorBuffObj.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"

void MeteorEffectObj::MoveStart() {
    if (meteorCollider != nullptr) meteorCollider->SetEnabled(true);
    moveOn = true;
}

void MeteorEffectObj::ColliderOff() {
    if (meteorCollider != nullptr) meteorCollider->SetEnabled(false);
}

void MeteorEffectObj::Update() {
    if (!moveOn) return;
    const float step = moveSpeed * engine::Time::deltaTime();
    // At speed 17 and a frame of 0.02 seconds, step is 0.34: 0.68 forward and 0.34 down.
    engine::Vector3 at = transform().position();
    at.x += 2 * step;
    at.y -= step;
    transform().SetPosition(at);
    if (at.y >= kBottom) return;
    // A meteor that falls this far vanishes without a blast.
    if (meteorBuffObj != nullptr) meteorBuffObj->EffectTweenEnd();
    MoveStop();
}
