#include "buffs/FurySBuffObj.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void FurySBuffObj::BuffEffect() {
    auto* character = target != nullptr ? target->GetComponent<CharacterObject>() : nullptr;
    // The stacks the character passed: a re-bought stack's own row copy counts none.
    const int fury = GetPower() * (overlap + stageBuffData.passiveOverlap);
    if (side == SIDE::PLAYER && character != nullptr) character->SetFuryAtkSpd(fury);
    buffOn = false;
}

void FurySBuffObj::BuffEnd() {
    if (effectSelfObj != nullptr) effectSelfObj->SetActive(false);
}
