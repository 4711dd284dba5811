#pragma once
#include "data/EnumNames.h"

#include <string>

// One ability step of a player level: the stat it raises, by how much, how often and at what cost.
// Order 0 marks the level's special ability.
class AbilityData {
public:
    enum class Option {
        NONE = 0,
        ATKUP = 1,
        HPUP = 2,
        CRIUP = 3,
        DODGEUP = 4,
        HEARTRECOVERUP = 5,
        DAMAGEUP = 6,
        DEFENDUP = 7,
        EQUIPDROPUP = 8,
        UPSTONEDROPUP = 9,
        BUFFRESETUP = 10,
        BOSSDAMAGEUP = 11,
        BOSSDEFENDUP = 12,
        BUFFBEFOREBOSS = 13,
        RECOVERBEFOREBOSS = 14,
        STARTINGGOLD = 15,
        LVUPRECOVER = 16,
        REVIVAL = 17
    };

    int uid = 0;
    int level = 0;
    std::string name;
    std::string iconName;
    Option upgradeOption = Option::NONE;
    float upgradeValue = 0;
    int maxUpgrade = 0;
    int upgradeGold = 0;
    int upgradeStone = 0;
    int order = 0;
};

template <>
struct EnumNames<AbilityData::Option> {
    static constexpr std::array<std::string_view, 18> names{
        "NONE",         "ATKUP",        "HPUP",           "CRIUP",       "DODGEUP",          "HEARTRECOVERUP",
        "DAMAGEUP",     "DEFENDUP",     "EQUIPDROPUP",    "UPSTONEDROPUP", "BUFFRESETUP",    "BOSSDAMAGEUP",
        "BOSSDEFENDUP", "BUFFBEFOREBOSS", "RECOVERBEFOREBOSS", "STARTINGGOLD", "LVUPRECOVER", "REVIVAL"};
};
