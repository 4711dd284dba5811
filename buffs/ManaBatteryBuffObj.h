#pragma once
#include "buffs/StageBuffEffectObject.h"

namespace engine {
class FrameAnimation;
}

// Each purchase gives the run its power in skill points once, with its own short visual; the run
// then forgets the purchase, so the buff never reaches its cap.
class ManaBatteryBuffObj : public StageBuffEffectObject {
public:
    static constexpr float kLifetime = 2;

    engine::FrameAnimation* effectAnimation = nullptr;

    void BuffEffect() override;
    void BuffEnd() override;
};
