/*
 * Sets off an explosion where the struck object stands, with damage worked out from the
 * character's attack at that moment. It reuses an explosion that is switched off and makes another
 * only when none is free, so effectList grows with the number showing at once.
 */
#include "buffs/AttackExplosionBuffObj.h"

#include "buffs/AttackExplosionEffectObj.h"
#include "buffs/BuffHits.h"
#include "character/CharacterObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"

void AttackExplosionBuffObj::BuffEffect(engine::GameObject* struck) {
    const CharacterObject* character = Character();
    if (struck == nullptr || character == nullptr) return;
    const int damage = character->GetAdditionalAtk(static_cast<float>(power));
    const int free = CheckExplosionEffect();
    AttackExplosionEffectObj* explosion = free >= 0 ? effectList[static_cast<std::size_t>(free)] : MakeExplosion();
    if (explosion == nullptr) return;
    explosion->transform().SetLocalScale({1, 1, 1});
    explosion->transform().SetPosition(struck->transform().position());
    explosion->gameObject()->SetActive(true);
    explosion->Init(damage);
    explosion->EffectOn();
}

int AttackExplosionBuffObj::CheckExplosionEffect() const {
    for (std::size_t i = 0; i < effectList.size(); ++i) {
        // Being inactive is what marks an explosion as free; one that stays active is not reused.
        if (effectList[i] != nullptr && !effectList[i]->gameObject()->activeSelf()) return static_cast<int>(i);
    }
    return -1;
}

AttackExplosionEffectObj* AttackExplosionBuffObj::MakeExplosion() {
    engine::Application* app = engine::Application::Current();
    // Without a known prefab there is no explosion to make, and the hit passes without one.
    if (explosionPrefab.empty() || app == nullptr || !app->templates().Contains(explosionPrefab)) return nullptr;
    engine::GameObject* made = app->templates().Instantiate(explosionPrefab, buffhits::StageRootObject());
    auto* explosion = made != nullptr ? made->GetComponent<AttackExplosionEffectObj>() : nullptr;
    if (explosion != nullptr) effectList.push_back(explosion);
    return explosion;
}
