#pragma once
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

class CharacterObject;

// The puff of an air jump, a child of the character; the end of its animation hides it.
class DoubleJumpEffect : public engine::Component, public engine::AnimationEventReceiver {
public:
    CharacterObject* characterObject = nullptr;

    void Awake() override;
    void EffectEnd();
};
