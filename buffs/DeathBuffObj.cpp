/*
 * Each kill takes a death visual from the unused list, or makes one from the template when that
 * list is empty, and moves it to the used list. BuffEnd moves it back, so the number of visuals
 * grows only to the most shown at once.
 */
#include "buffs/DeathBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/DeathEffectObj.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/content/Templates.h"

#include <algorithm>

void DeathBuffObj::BuffEffect(engine::GameObject* enemyObject) {
    EnemyObject* enemy = buffhits::EnemyOf(enemyObject);
    // The roll comes last, so bosses and objects that are no enemy never use one up.
    if (enemy == nullptr || enemy->IsBoss() || !RollStrict(stageBuffData.chance1)) return;
    buffhits::PlaySound(kSound);
    if (engine::GameObject* effect = TakeEffect()) {
        buffhits::MoveUnder(*effect, buffhits::EnemyRootObject());
        effect->transform().SetPosition(enemyObject->transform().position());
        effect->SetActive(true);
        buffhits::Play(effect->GetComponent<engine::Animator>(), "18_fx_death");
        useEffectObjects.push_back(effect);
    }
    // The kill does not depend on the visual: with no template the enemy still dies, with the
    // sound alone.
    enemy->ForcedDead();
}

void DeathBuffObj::BuffEnd(engine::GameObject* effect) {
    const auto found = std::find(useEffectObjects.begin(), useEffectObjects.end(), effect);
    // A visual that is not in use is ignored. Handed back twice, it would stand twice in the
    // unused list and could be taken for two deaths at once.
    if (found == useEffectObjects.end()) return;
    useEffectObjects.erase(found);
    unuseEffectObjects.push_back(effect);
}

engine::GameObject* DeathBuffObj::TakeEffect() {
    if (!unuseEffectObjects.empty()) {
        engine::GameObject* effect = unuseEffectObjects.front();
        unuseEffectObjects.erase(unuseEffectObjects.begin());
        return effect;
    }
    engine::Application* app = engine::Application::Current();
    if (deathEffectPrefab.empty() || app == nullptr || !app->templates().Contains(deathEffectPrefab)) return nullptr;
    engine::GameObject* effect = app->templates().Instantiate(deathEffectPrefab, buffhits::EnemyRootObject());
    if (effect == nullptr) return nullptr;
    effect->transform().SetLocalScale({1, 1, 1});
    // Without this link the visual's clip end could not hand it back, and it would stay in the
    // used list.
    if (auto* end = effect->GetComponent<DeathEffectObj>()) end->owner = this;
    return effect;
}
