/*
 * Spends the revival, restores life, plays the burst, then grants what the raises added.
 */
#include "buffs/Revival2BuffObj.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "run/GameManager.h"
#include "run/GameUI.h"

void Revival2BuffObj::BuffEffect() {
    // Cleared before the character check, so the revival is used up either way.
    buffOn = false;
    CharacterObject* character = Character();
    // A max life of 800 at power 50 gives back 400.
    if (character != nullptr) character->AddLife(static_cast<float>(character->GetMaxLife()) * static_cast<float>(power) / 100.0f);
    PlayBurst();
    if (character != nullptr && invincibleTime > 0) character->InvincibleOn(invincibleTime, -1);
    if (addBuffNum <= 0) return;
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kSoundShop);
    // The free picks are set before RewardOn, so they are in place when the shop opens.
    if (GameUI::instance != nullptr) GameUI::instance->BuffShop()->SetFreeCount(addBuffNum);
    if (GameManager::instance != nullptr) GameManager::instance->RewardOn(true, {});
}
