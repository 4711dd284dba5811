#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// An equipment option that heals the character: the amount shows as a number above the effect
// object, the life rises (never past the max) and the heal particles play.
class HealBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr int kSoundHeal = 75;

protected:
    void Heal(int amount);
    static void PlayHealSound();
};
