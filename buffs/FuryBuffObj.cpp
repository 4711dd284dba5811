/*
 * Adds a percent of the character's base attack to the fury attack; the raise option finds the
 * held fury option and has it add a percent of that share on top.
 */
#include "buffs/FuryBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/FuryUpBuffObj.h"
#include "character/CharacterObject.h"

void FuryBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (CharacterObject* character = Character())
        character->AddFuryAtk(static_cast<float>(power) * static_cast<float>(character->GetBaseAtk()) / 100.0f);
}

void FuryBuffObj::Upgrade(int atkUp) {
    if (CharacterObject* character = Character()) {
        // With power 20, base attack 50 and atkUp 50 the first raise was 10, and this adds 50 * 20
        // / 100 * 50 / 100 = 5.
        character->AddFuryAtk(static_cast<float>(atkUp) * static_cast<float>(power) / 100.0f *
                              static_cast<float>(character->GetBaseAtk()) / 100.0f);
    }
}

void FuryUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* fury = HeldBase<FuryBuffObj>(static_cast<int>(BuffData::EFFECT::FURY))) fury->Upgrade(power);
}
