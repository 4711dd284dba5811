/*
 * At full life it returns before any text, sound or count, so useCount counts only the dodges that
 * got as far as healing.
 */
#include "buffs/DodgeHpRecoverBuffObj.h"

#include "buffs/BuffHits.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "engine/Decimal.h"

void DodgeHpRecoverBuffObj::BuffEffect() {
    CharacterObject* character = Character();
    if (character == nullptr || character->GetLife() >= engine::Decimal(character->GetMaxLife())) return;
    // The fraction is dropped: max life 150 with power 25 gives 3750 / 1000 = 3.
    const int heal = character->GetMaxLife() * power / 1000;
    if (character->runHooks != nullptr) character->runHooks->ShowHealString(heal, transform().position() + engine::Vector3{0, 2.5f, 0});
    character->AddLife(static_cast<float>(heal));
    character->ShowHealEffect();
    buffhits::PlaySound(kSound);
    ++useCount;
}
