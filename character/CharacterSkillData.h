#pragma once
#include "data/EnumNames.h"

#include <string>

// One active or passive character skill: its effect, power per rarity and cost.
class CharacterSkillData {
public:
    enum class EFFECT {
        NONE = 0,
        BARRIER = 1,
        ALLSLOW = 2,
        MAPATTACK = 3,
        FRONTATTACK = 4,
        RUSH = 5,
        DASH = 6,
        DASHATTACK = 7,
        REINFORCE = 8,
        CONTINUOUSSLASH = 9,
        AUTOREINFORCEATTACK = 10,
        AUTOBUFFSHOP = 11,
        AUTOSWORDAURA = 12
    };

    int uid = 0;
    std::string name;
    std::string explain;
    EFFECT effect = EFFECT::NONE;
    int power = 0;
    int duration = 0;
    int target = 0;
    int cost = 0;
    bool updatable = false;
    float rarePower = 0;
    float heroPower = 0;
    float legendPower = 0;
    float mythPower = 0;
    bool passive = false;
    // Set by the skill's owner for the rarity in use; not a column.
    float rarityPower = 0;
};

template <>
struct EnumNames<CharacterSkillData::EFFECT> {
    static constexpr std::array<std::string_view, 13> names{
        "NONE",  "BARRIER",    "ALLSLOW",         "MAPATTACK",           "FRONTATTACK",  "RUSH",         "DASH",
        "DASHATTACK", "REINFORCE", "CONTINUOUSSLASH", "AUTOREINFORCEATTACK", "AUTOBUFFSHOP", "AUTOSWORDAURA"};
};
