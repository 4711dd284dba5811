#pragma once
#include "buffs/HealBuffObj.h"

// Each stage buff taken in the buff shop heals per mille of the max life, never past it.
class GetBuffRecoverHpBuffObj : public HealBuffObj {
public:
    int recoverHp = 0;
    int recoverAbleHp = 0;
    int maxRecoverHp = 0;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void BuffEffect() override;
    void BuffEnd() override {}
};
