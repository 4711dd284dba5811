/*
 * Takes an armed decoy out of play when it is hit, at once or after its explosion has shown for
 * 0.3 seconds.
 */
#include "character/PlayerDecoyObj.h"

#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"

namespace {
constexpr float kExplosionSeconds = 0.3f;
}

void PlayerDecoyObj::Damaged() {
    if (!decoyOn) return;
    // Disarmed before the explosion starts, so hits landing while it plays return at the check
    // above.
    decoyOn = false;
    if (!explosion || !explosionEffect) {
        gameObject()->SetActive(false);
        return;
    }
    if (explosionOn) return;
    explosionEffect->SetActive(true);
    if (auto* particles = explosionEffect->GetComponent<engine::ParticleSystem>()) particles->Play();
    StartCoroutine(Explode());
}

engine::Routine PlayerDecoyObj::Explode() {
    explosionOn = true;
    co_await engine::WaitForSeconds(kExplosionSeconds);
    explosionOn = false;
    gameObject()->SetActive(false);
}
