#pragma once
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

class CharacterObject;

// Sits on the character's "model" beside its animator and hands the action clips' events to the
// character above, whose class (or weapon) decides what each does.
class CharacterAnimationEvents : public engine::Component, public engine::AnimationEventReceiver {
public:
    void Awake() override;

    CharacterObject* characterObject = nullptr;

private:
    CharacterObject* Character();
};
