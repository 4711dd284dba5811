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
struct EnumNames<CharacterSkillData::EFFECT> {
    static constexpr std::array<std::string_view, 13> names{
        "NONE",  "BARRIER",    "ALLSLOW",         "MAPATTACK",           "FRONTATTACK",  "RUSH",         "DASH",
        "DASHATTACK", "REINFORCE", "CONTINUOUSSLASH", "AUTOREINFORCEATTACK", "AUTOBUFFSHOP", "AUTOSWORDAURA"};
};
