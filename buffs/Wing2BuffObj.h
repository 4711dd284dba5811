#pragma once
#include "buffs/BurstBuffObj.h"

// Once a run, a fall into a pit costs a share of the current life and counts as winged, which
// lowers the fall damage; the landing after the fly-back bursts and makes the character
// invincible for a while.
class Wing2BuffObj : public BurstBuffObj {
public:
    static constexpr float kLandingInvincibleSeconds = 2;

    // Percent points off the price.
    int costDown = 0;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    // The wing's price, paid as the fall happens.
    void BuffEffect() override;
    // The landing burst.
    void KnockbackOn();
    void Upgrade(int down) { costDown = down; }
};
