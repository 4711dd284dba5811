/*
 * Shows the amount 2.5 units above this object, adds the life and plays the heal effect; without
 * run hooks only the number is left out. The sound is a separate call for subclasses.
 */
#include "buffs/HealBuffObj.h"

#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "client/SoundManager.h"

void HealBuffObj::Heal(int amount) {
    CharacterObject* character = Character();
    if (character == nullptr) return;
    if (character->runHooks != nullptr) character->runHooks->ShowHealString(amount, transform().position() + engine::Vector3{0, 2.5f, 0});
    character->AddLife(static_cast<float>(amount));
    character->ShowHealEffect();
}

void HealBuffObj::PlayHealSound() {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kSoundHeal);
}
