#pragma once
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

// The slash picture of a hit visual: its clip's end hides it until the next hit shows it.
class HitSlash : public engine::Component, public engine::AnimationEventReceiver {
public:
    void Awake() override;
};
