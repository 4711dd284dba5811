#pragma once
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

namespace engine {
class GameObject;
}

// On the ice shell: the thaw clip's end takes the ice debuff's object away, which the enemy keeps
// alive until then.
class ElementIceObj : public engine::Component, public engine::AnimationEventReceiver {
public:
    engine::GameObject* iceBuffObj = nullptr;

    void Awake() override;
    void IceFinish();
};
