/*
 * Throws three element swords each time the cool-down allows. The swords are made from the
 * template when first needed and kept; every throw puts them back in place, arms them again and
 * shoots them.
 */
#include "buffs/MagicSwordMasterBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/ThrowSwordObj.h"
#include "character/CharacterObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"

namespace {

struct Sword {
    float height;
    int element;
    int chance;
};
// Local height, element number and element chance, one entry a sword; throwSwordObjs follows the
// same order.
constexpr Sword kSwords[] = {{0.5f, 1, 33}, {1.25f, 2, 25}, {2, 3, 33}};

}  // namespace

void MagicSwordMasterBuffObj::Update() {
    if (TryActivate()) BuffEffect();
}

void MagicSwordMasterBuffObj::BuffEffect() {
    const CharacterObject* character = buffhits::Character();
    if (character == nullptr) return;
    engine::Application* app = engine::Application::Current();
    // Makes just the swords still lacking. An early return throws none but keeps those already
    // made.
    while (throwSwordObjs.size() < std::size(kSwords)) {
        if (app == nullptr || !app->templates().Contains(swordPrefab)) return;
        engine::GameObject* made = app->templates().Instantiate(swordPrefab, gameObject());
        auto* sword = made != nullptr ? made->GetComponent<ThrowSwordObj>() : nullptr;
        if (sword == nullptr) return;
        throwSwordObjs.push_back(sword);
    }
    const int attack = buffhits::ThrowingAttack(*character, GetPower());
    for (std::size_t i = 0; i < std::size(kSwords); ++i) {
        ThrowSwordObj* sword = throwSwordObjs[i];
        // The local position counts from the parent, so the parent is set first.
        sword->transform().SetParent(&transform(), false);
        sword->transform().SetLocalPosition({-1, kSwords[i].height, 0});
        sword->gameObject()->SetActive(true);
        sword->Init(nullptr, attack, kWait, kSwords[i].element, kSwords[i].chance);
        sword->Shot();
    }
}
