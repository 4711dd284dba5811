#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class GameObject;
}

// An equipment buff's effect object, kept by the character under its effect number.
class EquipmentBuffEffectObject : public engine::Component {
public:
    bool buffOn = false;

    virtual void BuffEffect() = 0;
    virtual void BuffEffect(engine::GameObject*, int) {}
    virtual void BuffEffect(engine::GameObject*) {}
    virtual void BuffEffect(const std::string&) {}
    virtual void BuffEffect(int) {}
    virtual void BuffEnd() = 0;
    virtual void BuffEnd(engine::GameObject*) {}
    void SetBuffOn() { buffOn = true; }
};
