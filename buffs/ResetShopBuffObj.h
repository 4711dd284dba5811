#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Free rerolls of the buff shop's offers: the shop spends them before the ability's.
class ResetShopBuffObj : public EquipmentBuffEffectObject {
public:
    int resetMaxCount = 0;
    int resetMaxCountUp = 0;
    int resetCount = 0;

    // The rerolls spent so far stay spent.
    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    // Spends one reroll, when one is left.
    void BuffEffect() override;
    void BuffEnd() override {}
    int GetRemainCount() const { return resetMaxCount + resetMaxCountUp - resetCount; }
    int GetResetMaxCount() const { return resetMaxCount + resetMaxCountUp; }
    void Upgrade(int up) { resetMaxCountUp = up; }
};
