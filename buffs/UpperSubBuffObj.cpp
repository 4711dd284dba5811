/*
 * Answers the attack with particles, a sound and one pooled wave, then triggers the ground crush
 * through the character. TakeWave draws from the pool or makes a wave, and the wave returns itself
 * through DisableUpperSubObj after its fade.
 */
#include "buffs/UpperSubBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/UpperSubObj.h"
#include "character/CharacterObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Templates.h"

#include <algorithm>

void UpperSubBuffObj::BuffEffect() {
    CharacterObject* character = buffhits::Character();
    // The character is checked first, so a call without one does not use up the cool-down.
    if (character == nullptr || !TryActivate()) return;
    if (effect != nullptr) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    buffhits::PlaySound(kSound);
    const int attack = buffhits::ThrowingAttack(*character, GetPower());
    if (UpperSubObj* wave = TakeWave()) {
        // Placed and switched on before Init, which records the world position and then moves the
        // wave out from under this object.
        wave->transform().SetParent(&transform(), false);
        wave->transform().SetLocalPosition({1, 0, 0});
        wave->gameObject()->SetActive(true);
        wave->Init(attack, duration, overlap);
        buffhits::ReportShot(stageBuffData.uid, "upperWave");
    }
    // Outside the wave's branch: the crush follows even when no wave could be made.
    character->ActiveBuff(static_cast<int>(BuffData::EFFECT::GROUNDCRUSH));
}

void UpperSubBuffObj::DisableUpperSubObj(UpperSubObj* wave) {
    // A wave listed twice would be handed out twice while still in flight.
    if (std::find(unusedUpperSubObj.begin(), unusedUpperSubObj.end(), wave) == unusedUpperSubObj.end())
        unusedUpperSubObj.push_back(wave);
}

UpperSubObj* UpperSubBuffObj::TakeWave() {
    if (!unusedUpperSubObj.empty()) {
        UpperSubObj* wave = unusedUpperSubObj.front();
        unusedUpperSubObj.erase(unusedUpperSubObj.begin());
        return wave;
    }
    engine::Application* app = engine::Application::Current();
    if (app == nullptr || !app->templates().Contains(wavePrefab)) return nullptr;
    engine::GameObject* made = app->templates().Instantiate(wavePrefab, gameObject());
    auto* wave = made != nullptr ? made->GetComponent<UpperSubObj>() : nullptr;
    // Set once, since a wave stays with the pool that made it.
    if (wave != nullptr) wave->buffRoot = this;
    return wave;
}
