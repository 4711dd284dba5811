/*
 * Passes animation events on to the character: Awake binds event names to small functions that
 * find the character and call its method of the same name. Character searches the parents and
 * keeps what it finds, so this component has to sit under the character in the hierarchy. While no
 * character is found, an event is dropped without effect and the search is made again at the next
 * one.
 */
#include "character/CharacterAnimationEvents.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"

// The registered functions hold this component by pointer, so they may run only while it exists.
void CharacterAnimationEvents::Awake() {
    // Looked up at each event, not here: the relay may wake before the character is added.
    RegisterAnimationEvent("ActionOn", [this] { if (auto* c = Character()) c->ActionOn(); });
    // The names are plain text, so the compiler cannot catch one that differs from what a clip
    // sends; renaming a character method does not call for a new event name.
    RegisterAnimationEvent("PreinputOn", [this] { if (auto* c = Character()) c->PreinputOn(); });
    RegisterAnimationEvent("PreinputOff", [this] { if (auto* c = Character()) c->PreinputOff(); });
    RegisterAnimationEvent("CancelInputOn", [this] { if (auto* c = Character()) c->CancelInputOn(); });
    RegisterAnimationEvent("CancelInputOff", [this] { if (auto* c = Character()) c->CancelInputOff(); });
    RegisterAnimationEvent("ActionOff", [this] { if (auto* c = Character()) c->ActionOff(); });
    RegisterAnimationEvent("NormalAttackOff", [this] { if (auto* c = Character()) c->NormalAttackOff(); });
    RegisterAnimationEvent("ReserveJump", [this] { if (auto* c = Character()) c->ReserveJump(); });
    // The event's integer is handed on as it is, so an index out of range is for the character to
    // deal with.
    RegisterAnimationEvent("AttackOn", [this](int index) { if (auto* c = Character()) c->AttackOn(index); });
    RegisterAnimationEvent("AttackOff", [this](int index) { if (auto* c = Character()) c->AttackOff(index); });
    RegisterAnimationEvent("JumpAttackOn", [this] { if (auto* c = Character()) c->JumpAttackOn(); });
    RegisterAnimationEvent("JumpAttackOff", [this] { if (auto* c = Character()) c->JumpAttackOff(); });
    RegisterAnimationEvent("JumpAttack2On", [this] { if (auto* c = Character()) c->JumpAttack2On(); });
    RegisterAnimationEvent("JumpAttack2Off", [this] { if (auto* c = Character()) c->JumpAttack2Off(); });
    RegisterAnimationEvent("JumpUpperAttackOn", [this] { if (auto* c = Character()) c->JumpUpperAttackOn(); });
    RegisterAnimationEvent("JumpUpperAttackOff", [this] { if (auto* c = Character()) c->JumpUpperAttackOff(); });
    RegisterAnimationEvent("JumpFrontAttackOn", [this] { if (auto* c = Character()) c->JumpFrontAttackOn(); });
    RegisterAnimationEvent("JumpFrontAttackOff", [this] { if (auto* c = Character()) c->JumpFrontAttackOff(); });
    RegisterAnimationEvent("RushFinish", [this] { if (auto* c = Character()) c->RushFinish(); });
    RegisterAnimationEvent("ParryingOn", [this] { if (auto* c = Character()) c->ParryingOn(); });
    RegisterAnimationEvent("ParryingOff", [this] { if (auto* c = Character()) c->ParryingOff(); });
    RegisterAnimationEvent("GuardEnd", [this] { if (auto* c = Character()) c->GuardEnd(); });
    RegisterAnimationEvent("ParryingAtkEffectOn", [this] { if (auto* c = Character()) c->ParryingAtkEffectOn(); });
    RegisterAnimationEvent("ParryingEnd", [this] { if (auto* c = Character()) c->ParryingEnd(); });
    RegisterAnimationEvent("RangedParryingEnd", [this] { if (auto* c = Character()) c->RangedParryingEnd(); });
    RegisterAnimationEvent("Change", [this] { if (auto* c = Character()) c->Change(); });
    // The event carries a whole number while the method takes a float, so a clip can ask for 2
    // seconds but not for 1.5.
    RegisterAnimationEvent("InvincibleTweenOn", [this](int duration) {
        if (auto* c = Character()) c->InvincibleTweenOn(static_cast<float>(duration));
    });
    RegisterAnimationEvent("PlayerDead", [this] { if (auto* c = Character()) c->PlayerDead(); });
    RegisterAnimationEvent("RevivalAnimationEnd", [this] { if (auto* c = Character()) c->RevivalAnimationEnd(); });
}

// Once found, the character is kept, so a different one placed above later would not be picked up.
CharacterObject* CharacterAnimationEvents::Character() {
    if (!characterObject) characterObject = GetComponentInParent<CharacterObject>();
    return characterObject;
}
