/*
 * Shows a hit particle at a point, taking an inactive effect from the list first and instantiating
 * the template only when none is free. An effect stays in the list while it plays; its active flag
 * alone marks it as busy, and the particle-stopped callback clears that flag.
 */
#include "buffs/HitEffectPool.h"

#include "buffs/BuffHits.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Templates.h"

namespace {

void PlayAt(engine::GameObject* effect, engine::Vector3 position) {
    effect->transform().SetPosition(position);
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace

bool HitEffectPool::Show(engine::Vector3 position) {
    for (engine::GameObject* effect : hitEffectList) {
        if (effect != nullptr && !effect->activeSelf()) {
            PlayAt(effect, position);
            return true;
        }
    }
    engine::Application* app = engine::Application::Current();
    if (hitPrefab.empty() || app == nullptr || !app->templates().Contains(hitPrefab)) return false;
    engine::GameObject* effect = app->templates().Instantiate(hitPrefab, buffhits::EnemyRootObject());
    if (effect == nullptr) return false;
    // Scale is set here once and stays with the effect through later reuse.
    effect->transform().SetLocalScale({madeScale, madeScale, 1});
    // Idle again once its particles are gone, for the next hit to take.
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>())
        particles->onStopped.emplace_back([effect] { effect->SetActive(false); });
    // Only the first showing is scattered; a reused effect plays exactly at the given position. A
    // spread of 0.5 shifts x and y separately by up to 0.5 either way.
    if (madeSpread > 0) {
        engine::Random& random = engine::Random::Global();
        const float x = random.Range(-madeSpread, madeSpread);
        const float y = random.Range(-madeSpread, madeSpread);
        position = position + engine::Vector3{x, y, 0};
    }
    PlayAt(effect, position);
    hitEffectList.push_back(effect);
    return true;
}
