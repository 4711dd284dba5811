#pragma once
#include "buffs/StageBuffEffectObject.h"

class ElementLightningObj;

// The lightning element: on an enemy it only marks the debuff for its time; the character's own
// object launches a chain lightning from the enemy the element landed on, one chain at a time.
class ElementLightningBuffObj : public StageBuffEffectObject {
public:
    ElementLightningObj* lightning = nullptr;

    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int newOverlap) override;
    void BuffEffect() override {}
    void BuffEffect(engine::GameObject* enemy) override;
    void BuffEnd() override;
};
