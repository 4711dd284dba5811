#include "character/AttackEffectObject.h"

#include "engine/GameObject.h"

void AttackEffectObject::Init(float direction_, int power_, engine::Vector2 range_, float speed_, float angle_) {
    direction = direction_;
    power = power_;
    range = range_;
    speed = speed_;
    angle = angle_;
    startPosition = transform().position();
    shot = false;
    stop = false;
    hitEffectOn = false;
    bossAttack = false;
    speedBuff = false;
}

void AttackEffectObject::Inactive() { gameObject()->SetActive(false); }

void AttackEffectObject::Stop() { stop = true; }
