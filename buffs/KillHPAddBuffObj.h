#pragma once
#include "buffs/HealBuffObj.h"

// Each of the run's first kills (the row's stack cap) heals per mille of the base life; with the
// raise, the max life rises once those kills are used up.
class KillHPAddBuffObj : public HealBuffObj {
public:
    int addPowerCount = 0;
    float maxAddPower = 0;
    float addPowerUp = 0;
    bool maxBuffAble = false;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    // One kill.
    void BuffEffect() override;
    void BuffEnd() override {}
    void Upgrade(int max) {
        addPowerUp = static_cast<float>(max);
        maxBuffAble = true;
    }
};
