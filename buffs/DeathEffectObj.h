#pragma once
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

class StageBuffEffectObject;

// A death visual of the instant kill: its clip's end hands it back to its buff.
class DeathEffectObj : public engine::Component, public engine::AnimationEventReceiver {
public:
    StageBuffEffectObject* owner = nullptr;

    void Awake() override;
    void EffectEnd();
};
