/*
 * Raises the speed and size of the ball buffs the character holds at the first Update. BuffEffect
 * looks up the three elements by effect number and skips those not held.
 */
#include "buffs/MagicBallMasterBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/MagicBallBuffObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void MagicBallMasterBuffObj::Update() {
    if (used) return;
    // Set before the call, so the attempt is made once, even when no character is found.
    used = true;
    BuffEffect();
}

void MagicBallMasterBuffObj::BuffEffect() {
    const CharacterObject* character = buffhits::Character();
    if (character == nullptr) return;
    for (BuffData::EFFECT effect : {BuffData::EFFECT::MAGICBALLF, BuffData::EFFECT::MAGICBALLI, BuffData::EFFECT::MAGICBALLL}) {
        const auto found = character->buffObjDic.find(static_cast<int>(effect));
        if (found == character->buffObjDic.end() || found->second == nullptr) continue;
        if (auto* balls = found->second->GetComponent<MagicBallBuffObj>()) balls->UpgradeBall(stageBuffData.chance1, stageBuffData.chance2);
    }
}

void MagicBallMasterBuffObj::BuffEnd() {
    if (effectSelfObj != nullptr) effectSelfObj->SetActive(false);
}
