/*
 * Sizes the pull field by its stacks and passes the stack count on to it.
 */
#include "buffs/MagnetBuffObj.h"

#include "character/MagnetSelfObj.h"
#include "engine/GameObject.h"

void MagnetBuffObj::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    StageBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    if (effectSelfObj == nullptr) return;
    // Set outright, not added up: one stack gives 2, three give 3.
    const float scale = 1.5f + 0.5f * static_cast<float>(overlap);
    effectSelfObj->transform().SetLocalScale({scale, scale, 1});
    if (auto* field = effectSelfObj->GetComponent<MagnetSelfObj>()) field->overlap = overlap;
}
