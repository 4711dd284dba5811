#pragma once
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

#include <vector>

class AllBarrierBuffObj;
class HolySwordPurificationSmallLight;

namespace engine {
class Animator;
}

// The flash over an enemy the broken shield purifies; its clip's end hands it back.
class AllBarrierPurificationObj : public engine::Component, public engine::AnimationEventReceiver {
public:
    AllBarrierBuffObj* allBarrierBuffObj = nullptr;
    engine::Animator* purifyLight = nullptr;
    engine::Animator* purifyBackLight = nullptr;
    engine::Animator* purifyCircle1 = nullptr;
    engine::Animator* purifyCircle2 = nullptr;
    engine::Animator* purifyLight2 = nullptr;
    std::vector<HolySwordPurificationSmallLight*> purifySmallLights;

    AllBarrierPurificationObj();
    void AnimationOn();
    void AnimationEnd();
};
