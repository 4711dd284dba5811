/*
 * Finds the particles in its own hierarchy, plays them on request and, after a wait, hands itself
 * back to the character before switching its object off.
 */
#include "character/EffectObj.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"

void EffectObj::Awake() {
    if (!particleObj) particleObj = GetComponentInChildren<engine::ParticleSystem>(true);
}

void EffectObj::PlayParticle() {
    if (particleObj) particleObj->Play();
}

engine::Routine EffectObj::OffTimer(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (character) character->AddJumpUpperAtkParticleList(this);
    gameObject()->SetActive(false);
}
