#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class GameObject;
}

class StageBuffData;

// Base of the stage buffs' effect objects, kept by the character under their effect number. The
// kinds override the effects they have; the base answers the rest with nothing.
class StageBuffEffectObject : public engine::Component {
public:
    // Whose buff it is: the character's own, or an enemy's debuff.
    enum class SIDE { PLAYER = 0, ENEMY = 1 };

    bool buffOn = false;
    int overlap = 0;
    int uid = 0;
    int effect = 0;
    int power = 0;
    SIDE side = SIDE::PLAYER;
    engine::GameObject* target = nullptr;
    bool selfBuff = false;
    float startTime = 0;
    float lastFireTime = 0;

    // Binds the row, the owner's side, the object it acts on and the stack count.
    virtual void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int newOverlap);
    virtual void SetBuffOn();
    virtual bool CheckCooltime() { return true; }
    virtual void BuffEffect() {}
    virtual void BuffEffect(engine::GameObject*) {}
    virtual void BuffEffect(const std::string&) {}
    virtual void BuffEffect(int) {}
    virtual void BuffEnd() {}
    // One of this buff's effect objects has played to its end.
    virtual void BuffEnd(engine::GameObject* effectObject) { (void)effectObject; }
    // Marks the buff as the player's own.
    void SetSelfBuff() { selfBuff = true; }
};
