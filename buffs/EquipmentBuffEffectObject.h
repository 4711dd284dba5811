#pragma once
#include "buffs/StageBuffEffectObject.h"
#include "engine/Component.h"

#include <string>

namespace engine {
class GameObject;
}

class EquipmentBuffData;

// An equipment buff's effect object, kept by the character under its effect number.
class EquipmentBuffEffectObject : public engine::Component {
public:
    using SIDE = StageBuffEffectObject::SIDE;

    bool buffOn = false;
    int uid = 0;
    int effect = 0;
    int power = 0;
    int overlap = 0;
    int overlapUp = 0;  // extra stacks this buff allows others (the multi-hit raise)
    engine::GameObject* target = nullptr;

    // Sits on the target at its origin with scale 1; a zero overlap keeps the one it had.
    virtual void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap);
    virtual void BuffEffect() = 0;
    virtual void BuffEffect(engine::GameObject*, int) {}
    virtual void BuffEffect(engine::GameObject*) {}
    virtual void BuffEffect(const std::string&) {}
    virtual void BuffEffect(int) {}
    virtual void BuffEnd() = 0;
    virtual void BuffEnd(engine::GameObject*) {}
    void SetBuffOn() { buffOn = true; }
};
