#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"

// Each experience gain raises the attack by a share of the base attack until the duration has
// passed since the last gain.
class AddExpUpBuffObj : public EquipmentBuffEffectObject {
public:
    float buffAtk = 0;
    engine::Time::Ticks buffStartTime = 0;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void BuffEffect() override;
    void BuffEnd() override {}

private:
    engine::RoutineHandle atkBuffCoroutine;
    engine::Routine AtkBuff();
};
