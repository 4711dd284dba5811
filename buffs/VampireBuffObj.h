#pragma once
#include "buffs/StageBuffEffectObject.h"

namespace engine {
class FrameAnimation;
}

// Every enemy death heals the character by a share of its base life, with a short animation.
class VampireBuffObj : public StageBuffEffectObject {
public:
    engine::FrameAnimation* effectAnimation = nullptr;

    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void BuffEffect() override;
    void BuffEnd() override;
    void Finish() { BuffEnd(); }

private:
    bool finishSet = false;
};
