#pragma once
#include "equipment/AbilityData.h"

class Player;

// The seventeen stats the ability track adds to the profile, rebuilt from the ability cursor on
// every load and raised by every purchase.
class PlayerAbility {
public:
    // Adds an ability row's value `times` times to the stat of its option.
    static void AddStat(Player& player, AbilityData::Option option, float value, int times);
    static void ResetStats(Player& player);
    // From zero: every step bought before the cursor, the steps bought on the cursor row and the
    // special rows up to the special level, for the levels the player has reached.
    static void Rebuild(Player& player);
};
