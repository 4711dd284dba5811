#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Cuts trap and fall damage by a percent; 100 or more leaves only the minimum hit.
class EndureTrapBuffObj : public EquipmentBuffEffectObject {
public:
    // The option's own percent, and the points its raise adds.
    int endureTrap = 0;
    int endureUP = 0;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override {
        EquipmentBuffEffectObject::Init(data, side, target, overlap);
        endureTrap = power;
    }
    void BuffEffect() override {}
    void BuffEnd() override {}
    int GetEndureTrap() const { return endureTrap + endureUP; }
    void Upgrade(int up) { endureUP = up; }
};
