/*
 * Holds the state of an attack box; Init rewrites part of it for an activation, while critical,
 * pierce and the knockback values keep what was set before.
 */
#include "character/AttackEffectObject.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

void AttackEffectObject::Init(engine::Vector3 direction_, float power_, engine::Vector2 range_, float speed_, float angle_) {
    direction = direction_;
    power = power_;
    range = range_;
    speed = speed_;
    angle = angle_;
    // Read from the transform now, so the object has to be placed before Init.
    startPosition = transform().position();
    shot = false;
    stop = false;
    hitEffectOn = false;
    bossAttack = false;
    speedBuff = false;
}

void AttackEffectObject::Inactive() {}

void AttackEffectObject::SetSlashAnimatorSpeed(float value) {
    if (slashAnimator) slashAnimator->SetFloat("HitSpeed", value);
}
