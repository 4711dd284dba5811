#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class GameObject;
}

// Base of the stage buffs' effect objects, kept by the character under their effect number. The
// kinds override the effects they have; the base answers the rest with nothing.
class StageBuffEffectObject : public engine::Component {
public:
    bool buffOn = false;
    int overlap = 0;
    int uid = 0;

    virtual void BuffEffect() {}
    virtual void BuffEffect(engine::GameObject*) {}
    virtual void BuffEffect(const std::string&) {}
    virtual void BuffEffect(int) {}
    virtual void BuffEnd() {}
    // One of this buff's effect objects has played to its end.
    virtual void BuffEnd(engine::GameObject* effectObject) { (void)effectObject; }
};
