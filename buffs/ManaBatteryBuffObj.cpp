/*
 * Adds the row's power to the run as skill points, shows its visual, then takes itself out of the
 * run's buffs at once.
 */
#include "buffs/ManaBatteryBuffObj.h"

#include "buffs/BuffHits.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"
#include "engine/anim/FrameAnimation.h"
#include "run/GameManager.h"

void ManaBatteryBuffObj::BuffEffect() {
    buffOn = false;
    if (GameManager::instance != nullptr) GameManager::instance->AddSP(engine::Decimal(stageBuffData.power));
    if (effectObj != nullptr) effectObj->SetActive(true);
    if (effectAnimation != nullptr) effectAnimation->Play();
    BuffEnd();
}

void ManaBatteryBuffObj::BuffEnd() {
    if (GameManager::instance != nullptr) GameManager::instance->RemoveStageBuff(uid);
    // The delay keeps the object for two more seconds, so the visual can still be seen.
    engine::GameObject::Destroy(gameObject(), kLifetime);
}
