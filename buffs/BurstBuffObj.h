#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"

// An equipment option spent once a run that ends in the knock-back burst of its effect object:
// the burst hides 0.1 s after it shows, and the option's object goes 0.3 s after that.
class BurstBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr float kBurstSeconds = 0.1f;
    static constexpr float kAfterBurstSeconds = 0.3f;

    // The option's object goes.
    void BuffEnd() override;

protected:
    void PlayBurst();

private:
    engine::Routine BurstCooltime();
};
