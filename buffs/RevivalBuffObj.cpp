/*
 * Spends the armed revival, restores a share of life, shows the burst and makes the character
 * invincible for 2 seconds. BurstEnd meanwhile hides the effect after 0.1 second and calls BuffEnd
 * 0.3 second later, well inside that time.
 */
#include "buffs/RevivalBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/Revival2BuffEffectObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void RevivalBuffObj::BuffEffect() {
    // Cleared first, so the revival counts as spent even without a character.
    buffOn = false;
    CharacterObject* character = buffhits::Character();
    if (character == nullptr) return;
    character->AddLife(static_cast<float>(character->GetMaxLife()) * static_cast<float>(stageBuffData.power) / 100.0f);
    if (effectObj != nullptr) effectObj->SetActive(true);
    if (burst != nullptr) burst->Burst();
    character->InvincibleOn(kInvincible, -1);
    StartCoroutine(BurstEnd());
}

engine::Routine RevivalBuffObj::BurstEnd() {
    co_await engine::WaitForSeconds(kBurstSeconds);
    if (effectObj != nullptr) effectObj->SetActive(false);
    co_await engine::WaitForSeconds(kAfterBurstSeconds);
    BuffEnd();
}
