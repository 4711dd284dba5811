#pragma once
#include "engine/Component.h"

// Base of the stage buffs' effect objects. Only the end notice its effects send is here yet; the
// buffs complete it.
class StageBuffEffectObject : public engine::Component {
public:
    // One of this buff's effect objects has played to its end.
    virtual void BuffEnd(engine::GameObject* effectObject) { (void)effectObject; }
};
