#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// All damage grows by its power for every stage buff the character gained this run, those before
// the option included.
class BuffNumAtkUpBuffObj : public EquipmentBuffEffectObject {
public:
    int atkUp = 0;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override {
        EquipmentBuffEffectObject::Init(data, side, target, overlap);
        atkUp = 0;
    }
    void BuffEffect() override;
    void BuffEnd() override {}
};
