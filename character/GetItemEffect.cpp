/*
 * Plays a particle system and reports its end to the character, so both the normal end and a
 * missing particle system lead through Stopped.
 */
#include "character/GetItemEffect.h"

#include "character/CharacterObject.h"
#include "engine/Action.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"

void GetItemEffect::Awake() {
    if (particle == nullptr) particle = gameObject()->GetComponent<engine::ParticleSystem>();
}

void GetItemEffect::EffectOn() {
    if (particle == nullptr) {
        // Nothing to wait for: the effect is over as soon as it starts.
        Stopped();
        return;
    }
    // Subscribed once for the component's life; a second entry would report one stop twice.
    if (!listening) {
        particle->onStopped.push_back(engine::Action::Of(this, &GetItemEffect::Stopped));
        listening = true;
    }
    particle->Play();
}

void GetItemEffect::Stopped() {
    if (playerObj != nullptr) playerObj->GetItemEffectOff(this);
}
