#pragma once
#include "buffs/StageBuffEffectObject.h"
#include "engine/Routine.h"

class Revival2BuffEffectObj;

// Brings the character back from one death with a share of its life and a burst; each purchase
// arms it again.
class RevivalBuffObj : public StageBuffEffectObject {
public:
    static constexpr float kInvincible = 2;
    static constexpr float kBurstSeconds = 0.1f;
    static constexpr float kAfterBurstSeconds = 0.3f;

    Revival2BuffEffectObj* burst = nullptr;

    void BuffEffect() override;
    void BuffEnd() override { buffOn = false; }

private:
    engine::Routine BurstEnd();
};
