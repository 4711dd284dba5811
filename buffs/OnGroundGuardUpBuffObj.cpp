/*
 * Raises the character's attack after a wait on the ground and takes the same amount back when
 * BuffEnd is called. buffActive covers both the wait and the raise, while atkBuffOn tells whether
 * the attack was really added.
 */
#include "buffs/OnGroundGuardUpBuffObj.h"

#include "character/CharacterObject.h"

void OnGroundGuardUpBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject,
                                  int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    atkBuffCoroutineOn = atkBuffOn = false;
    const CharacterObject* character = Character();
    // Fixed here so that what is removed later equals what was added: base 200 at power 15 gives
    // 30.
    buffAtk = character != nullptr ? static_cast<float>(character->GetBaseAtk() * power / 100) : 0;
}

void OnGroundGuardUpBuffObj::BuffEffect() {
    const CharacterObject* character = Character();
    if (character == nullptr || !character->isGrounded || buffActive) return;
    atkBuffCoroutine = StartCoroutine(AtkBuffWait());
}

engine::Routine OnGroundGuardUpBuffObj::AtkBuffWait() {
    buffActive = true;
    co_await engine::WaitForSeconds(kWaitSeconds);
    atkBuffOn = true;
    if (CharacterObject* character = Character()) character->buffAtk += buffAtk;
}

void OnGroundGuardUpBuffObj::BuffEnd() {
    if (!buffActive) return;
    buffActive = false;
    StopCoroutine(atkBuffCoroutine);
    // A jump during the wait has added nothing, so nothing is subtracted.
    if (!atkBuffOn) return;
    atkBuffOn = false;
    if (CharacterObject* character = Character()) character->buffAtk -= buffAtk;
}
