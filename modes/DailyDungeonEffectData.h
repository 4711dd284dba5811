/*
 * Describes one effect row and gives it a share of a weighted draw. SetProbabilityRange must run
 * first, with each row starting where the previous one ended, before CheckRandomSelect can tell
 * whether a drawn number falls to this row.
 */
#pragma once
#include "data/EnumNames.h"

#include <string>

// One effect a daily dungeon may roll, buff or debuff, drawn by weight within its type.
class DailyDungeonEffectData {
public:
    enum class EffectType { NONE = 0, BUFF = 1, DEBUFF = 2 };
    // The values run from 0 without gaps and the name table below follows the same order, so a new
    // effect goes at the same place in both.
    enum class Effect {
        NONE = 0,
        RUNFAST = 1,
        GIGANTIC = 2,
        AIRWALK = 3,
        SKILLMASTER = 4,
        WIZARD = 5,
        WINDYDAY = 6,
        DOOMSDAY = 7,
        COMBATRATION = 8,
        BERSERKER = 9,
        RUBBERBOOTS = 10,
        WINTERCLOTHES = 11,
        FIREPROOFSUIT = 12,
        INTUITION = 13,
        IRONWALLDEFENSE = 14,
        CONCENTRATEDFIRE = 15,
        BINARYCHOICE = 16
    };

    int uid = 0;
    EffectType effectType = EffectType::NONE;
    Effect effect = Effect::NONE;
    std::string icon;
    std::string name;
    std::string explain;
    int value1 = 0;
    int value2 = 0;
    int probability = 0;
    int prefabIndex = 0;
    int pMin = 0;
    int pMax = 0;

    void SetProbabilityRange(int start) {
        // Both ends are included: a start of 1 with weight 30 covers 1 to 30, and the next row
        // starts at 31. A weight of 0 puts pMax below pMin, so the row is never drawn.
        pMin = start;
        pMax = start + probability - 1;
    }
    bool CheckRandomSelect(int select) const { return pMin <= select && select <= pMax; }
};

template <>
struct EnumNames<DailyDungeonEffectData::EffectType> {
    static constexpr std::array<std::string_view, 3> names{"NONE", "BUFF", "DEBUFF"};
};

template <>
struct EnumNames<DailyDungeonEffectData::Effect> {
    static constexpr std::array<std::string_view, 17> names{
        "NONE",        "RUNFAST",  "GIGANTIC", "AIRWALK",      "SKILLMASTER", "WIZARD",        "WINDYDAY",
        "DOOMSDAY",    "COMBATRATION", "BERSERKER", "RUBBERBOOTS", "WINTERCLOTHES", "FIREPROOFSUIT", "INTUITION",
        "IRONWALLDEFENSE", "CONCENTRATEDFIRE", "BINARYCHOICE"};
};
