/*
 * Works out the attack bonus in Init and keeps it applied while a routine watches the time since
 * the last gain. A further gain only moves the start time that the routine reads.
 */
#include "buffs/AddExpUpBuffObj.h"

#include "character/CharacterObject.h"

void AddExpUpBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    const CharacterObject* character = Character();
    buffAtk = character != nullptr ? static_cast<float>(character->GetBaseAtk() * power / 100) : 0;
}

void AddExpUpBuffObj::BuffEffect() {
    buffStartTime = engine::Time::FixedTicks();
    // A second routine would add the bonus twice, so a running one is left to pick up the new
    // start time.
    if (!buffActive) atkBuffCoroutine = StartCoroutine(AtkBuff());
}

engine::Routine AddExpUpBuffObj::AtkBuff() {
    CharacterObject* character = Character();
    if (character == nullptr) co_return;
    buffActive = true;
    character->buffAtk += buffAtk;
    while (engine::Time::FixedTicks() - buffStartTime < engine::Time::FromSeconds(duration)) co_await engine::NextFrame();
    character->buffAtk -= buffAtk;
    buffActive = false;
    atkBuffCoroutine = {};
}
