#include "buffs/FuryABuffObj.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void FuryABuffObj::BuffEffect() {
    auto* character = target != nullptr ? target->GetComponent<CharacterObject>() : nullptr;
    // The stacks the character passed: a re-bought stack's own row copy counts none.
    const int fury = GetPower() * (overlap + stageBuffData.passiveOverlap);
    if (side == SIDE::PLAYER && character != nullptr) character->SetFuryAtk(static_cast<float>(fury));
    buffOn = false;
}

void FuryABuffObj::BuffEnd() {
    if (effectSelfObj != nullptr) effectSelfObj->SetActive(false);
}
