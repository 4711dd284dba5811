/*
 * Jump attacks and double jumps share one coroutine and one saved dodge value, so the latest act
 * replaces the running raise instead of adding to it.
 */
#include "buffs/DodgeUpJumpAtkBuffObj.h"

#include "character/CharacterObject.h"

void DodgeUpJumpAtkBuffObj::BuffEffect(const std::string& act) {
    if (act == "JumpAttack") {
        Restart(duration, power);
    } else if (act == "DoubleJump" && checkDoubleJump) {
        Restart(doubleJumpDodgeDuration, doubleJumpDodge);
    }
}

void DodgeUpJumpAtkBuffObj::Upgrade(int dodge, float dodgeDuration, bool doubleJump) {
    doubleJumpDodge = dodge;
    doubleJumpDodgeDuration = dodgeDuration;
    checkDoubleJump = doubleJump;
}

void DodgeUpJumpAtkBuffObj::Restart(float delay, int addDodge) {
    StopCoroutine(DodgeUpCoroutine);
    DodgeUpCoroutine = {};
    CharacterObject* character = Character();
    // The stopped coroutine can no longer undo its raise, so it is undone here. Otherwise, with a
    // dodge of 100 raised by 50, the next raise would save 150 as the value to return to, and the
    // 50 would stay for good.
    if (dodgeUp && character != nullptr) character->buffDodge = beforeBuffDodge;
    dodgeUp = false;
    DodgeUpCoroutine = StartCoroutine(DodgeUp(delay, addDodge));
}

engine::Routine DodgeUpJumpAtkBuffObj::DodgeUp(float delay, int addDodge) {
    CharacterObject* character = Character();
    if (character == nullptr) co_return;
    dodgeUp = true;
    beforeBuffDodge = character->buffDodge;
    character->buffDodge += addDodge;
    co_await engine::WaitForSeconds(delay);
    character->buffDodge = beforeBuffDodge;
    dodgeUp = false;
    DodgeUpCoroutine = {};
}
