#pragma once
#include "buffs/StageBuffEffectObject.h"

class SpriteAnimation;

// Every enemy death gives the run skill points, with a short visual.
class HarvestBuffObj : public StageBuffEffectObject {
public:
    SpriteAnimation* effectAnimation = nullptr;

    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int newOverlap) override;
    void BuffEffect() override;
    void BuffEnd() override;
    void Finish() { BuffEnd(); }
};
