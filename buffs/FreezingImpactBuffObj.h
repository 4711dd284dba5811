#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"

// The ice shock: fired, it bursts around the character for 0.3 s and stays spent until its end
// is called.
class FreezingImpactBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr float kShown = 0.3f;

    void BuffEffect() override;
    void BuffEnd() override { buffActive = false; }
    void Upgrade(float upPower, int upDebuff);

private:
    engine::Routine Cooltime();
};

// Its raise: nothing raises the ice shock.
class FreezingImpactUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override {}
    void BuffEnd() override {}
};
