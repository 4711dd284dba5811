#pragma once
#include "modes/DailyDungeonEffectObj.h"

// Heals the character it sits on by `value2` percent of its maximum life every `value1` seconds of
// physics time, counted from its creation.
class CombatRationObj : public DailyDungeonEffectObj {
public:
    void Init(const DailyDungeonEffectData& row) override;
    void Update() override;
    void ActiceEffect() override;
};
