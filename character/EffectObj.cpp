#include "character/EffectObj.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"

void EffectObj::PlayParticle() {
    if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->Play();
}

engine::Routine EffectObj::OffTimer(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (character) character->AddJumpUpperAtkParticleList(this);
    gameObject()->SetActive(false);
}
