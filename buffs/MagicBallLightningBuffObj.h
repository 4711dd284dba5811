#pragma once
#include "buffs/MagicBallBuffObj.h"

class ElementLightningObj;

// The lightning balls: a landing starts a chain lightning from the enemy struck.
class MagicBallLightningBuffObj : public MagicBallBuffObj {
public:
    ElementLightningObj* lightning = nullptr;

    using StageBuffEffectObject::BuffEffect;
    void BuffEffect() override {}
    void BuffEffect(engine::GameObject* enemy) override;
    void BuffEnd() override;
};
