#pragma once
#include "data/EnumNames.h"

#include <string>

// One sub skill a skill book grants: what triggers it, its power per rarity and its cool-down.
class CharacterSubSkillData {
public:
    enum class TRIGGER { NONE = 0, NORMALATTACK = 1, JUMPATTACK = 2, USEELEMENT = 3, USESKILLMANA = 4, USEACTIVESKILL = 5 };

    int uid = 0;
    std::string name;
    std::string explain;
    int prefabIndex = 0;
    TRIGGER trigger = TRIGGER::NONE;
    int power = 0;
    int cooltime = 0;
    float rarePower = 0;
    float heroPower = 0;
    float legendPower = 0;
    float mythPower = 0;
    // Set by the skill's owner for the rarity in use; not a column.
    float rarityPower = 0;

    // The power at a rarity: the rarity's own from RARE up, the base power below it.
    float GetRarityPower(int rarity) const {
        switch (rarity) {
            case 3: return rarePower;
            case 4: return heroPower;
            case 5: return legendPower;
            case 6: return mythPower;
            default: return static_cast<float>(power);
        }
    }
    void SetRarityPower(int rarity) { rarityPower = GetRarityPower(rarity); }
    float GetRarityPower() const { return rarityPower; }
};

template <>
struct EnumNames<CharacterSubSkillData::TRIGGER> {
    static constexpr std::array<std::string_view, 6> names{"NONE",       "NORMALATTACK", "JUMPATTACK",
                                                           "USEELEMENT", "USESKILLMANA", "USEACTIVESKILL"};
};
