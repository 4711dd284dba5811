/*
 * Each firing gives the run skill points equal to the buff's power and starts the visual, which
 * its own animation's end hides again. The points come first and do not depend on the visual, so a
 * missing object or animation does not hold them back.
 */
#include "buffs/HarvestBuffObj.h"

#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "client/SpriteAnimation.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"

void HarvestBuffObj::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    StageBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    // Assigned, not added, so a repeated Init leaves a single handler.
    if (effectAnimation != nullptr) effectAnimation->finish = [this] { Finish(); };
}

void HarvestBuffObj::BuffEffect() {
    auto* character = target != nullptr ? target->GetComponent<CharacterObject>() : nullptr;
    if (character != nullptr && character->runHooks != nullptr) character->runHooks->AddSP(engine::Decimal(GetPower()));
    if (effectObj != nullptr) effectObj->SetActive(true);
    if (effectAnimation != nullptr) effectAnimation->StartAnimation();
}

void HarvestBuffObj::BuffEnd() {
    if (effectObj != nullptr) effectObj->SetActive(false);
}
