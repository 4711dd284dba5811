/*
 * Adds the row's power to the character's jump count on each Init, so stacks add up; ending the
 * buff leaves that count unchanged.
 */
#include "buffs/JumpBuffObj.h"

#include "buffs/BuffHits.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void JumpBuffObj::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    StageBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    if (CharacterObject* character = buffhits::Character()) character->buffJumpCount += data.power;
}

void JumpBuffObj::BuffEnd() {
    gameObject()->SetActive(false);
    buffOn = false;
}
