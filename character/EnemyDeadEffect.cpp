/*
 * Plays a burst and gives it back to the run when the particles stop, or at once when there are
 * none.
 */
#include "character/EnemyDeadEffect.h"

#include "engine/Action.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"
#include "run/GameManager.h"

void EnemyDeadEffect::Awake() {
    if (particle == nullptr) particle = GetComponentInChildren<engine::ParticleSystem>(true);
}

void EnemyDeadEffect::EffectOn() {
    if (particle == nullptr) {
        Stopped();
        return;
    }
    // Registered only once, so a replayed burst does not report its stop twice.
    if (!listening) {
        particle->onStopped.push_back(engine::Action::Of(this, &EnemyDeadEffect::Stopped));
        listening = true;
    }
    particle->Play();
}

void EnemyDeadEffect::Stopped() {
    if (GameManager::instance != nullptr) GameManager::instance->EnemyDeadEffectOff(this);
}
