#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"

// Two seconds after each landing the character's attack rises by a percent of its base attack,
// until its next jump.
class OnGroundGuardUpBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr float kWaitSeconds = 2;

    engine::RoutineHandle atkBuffCoroutine;
    bool atkBuffCoroutineOn = false;
    bool atkBuffOn = false;
    float buffAtk = 0;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    // Fired when added and at every landing.
    void BuffEffect() override;
    // Fired at every jump.
    void BuffEnd() override;

private:
    engine::Routine AtkBuffWait();
};
