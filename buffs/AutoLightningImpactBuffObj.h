#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"

#include <optional>

class AutoLightningImpactBuffEffectObj;

// A lightning burst around the character every delay seconds of physics time, the first on the
// run's first frame; each burst may start one chain lightning.
class AutoLightningImpactBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr int kSound = 73;
    static constexpr float kShown = 0.2f;
    static constexpr float kLightningOff = 0.1f;

    float upChance = 0;
    // The physics time of the last burst; none before the first.
    std::optional<engine::Time::Ticks> lastActiveTime;
    AutoLightningImpactBuffEffectObj* burst = nullptr;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void Update() override { BuffEffect(); }
    void BuffEffect() override;
    // The chain lightning ended.
    void BuffEnd() override;
    void Upgrade(int upDebuff);

private:
    engine::Routine EffectOff(float time);
    engine::Routine LightningEffectOff(float time);
};
