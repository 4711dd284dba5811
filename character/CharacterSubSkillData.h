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
};

template <>
struct EnumNames<CharacterSubSkillData::TRIGGER> {
    static constexpr std::array<std::string_view, 6> names{"NONE",       "NORMALATTACK", "JUMPATTACK",
                                                           "USEELEMENT", "USESKILLMANA", "USEACTIVESKILL"};
};
