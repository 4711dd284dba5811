#pragma once
#include "buffs/StageBuffEffectObject.h"

class MasterExplosionObj;

// An element master: where its element lands it sets off its one explosion there, at most once
// per cool-down.
class MasterExplosionBuffObj : public StageBuffEffectObject {
public:
    void BuffEffect() override {}
    void BuffEffect(engine::GameObject* enemy) override;
    void BuffEnd() override;

protected:
    virtual MasterExplosionObj* Explosion() const = 0;
    virtual int Sound() const = 0;
};
