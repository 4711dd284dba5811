/*
 * Checks physics time on every update and, while the timer is on, heals the character above it
 * once the interval has passed since the last heal.
 */
#include "modes/CombatRationObj.h"

#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void CombatRationObj::Init(const DailyDungeonEffectData& row) {
    DailyDungeonEffectObj::Init(row);
    // The first heal comes a full interval after this point, not at once.
    lastActiveTime = engine::Time::fixedTime();
}

void CombatRationObj::Update() {
    if (!timerOn) return;
    const float now = engine::Time::fixedTime();
    if (now - lastActiveTime < static_cast<float>(data.value1)) return;
    lastActiveTime = now;
    ActiceEffect();
}

void CombatRationObj::ActiceEffect() {
    auto* character = gameObject()->GetComponentInParent<CharacterObject>();
    if (character == nullptr) return;
    // The fraction is dropped: a maximum life of 250 at 5 percent heals 12.
    const int heal = character->GetMaxLife() * data.value2 / 100;
    if (character->runHooks != nullptr) {
        character->runHooks->ShowHealString(heal, character->transform().position() + engine::Vector3{0, 2.5f, 0});
    }
    character->AddLife(static_cast<float>(heal));
}
