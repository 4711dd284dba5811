/*
 * Firing switches the visual on and stamps the time; the frame step switches it off once more than
 * 0.2 s have passed, so firing again during a flash restarts its time.
 */
#include "buffs/FlashBuffObj.h"

#include "engine/GameObject.h"

void FlashBuffObj::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    StageBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    effectOn = false;
    effectDurationTime = kFlashSeconds;
}

void FlashBuffObj::Update() {
    if (!effectOn || Now() - effectStartTime <= engine::Time::FromSeconds(effectDurationTime)) return;
    effectOn = false;
    if (effectObj != nullptr) effectObj->SetActive(false);
}

void FlashBuffObj::BuffEffect() {
    if (effectObj != nullptr) effectObj->SetActive(true);
    effectStartTime = Now();
    effectOn = true;
}
