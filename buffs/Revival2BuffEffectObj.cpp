#include "buffs/Revival2BuffEffectObj.h"

#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"

void Revival2BuffEffectObj::Burst() {
    gameObject()->SetActive(true);
    if (particleEffect == nullptr) return;
    particleEffect->gameObject()->SetActive(true);
    particleEffect->Play();
}
