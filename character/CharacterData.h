#pragma once
#include "data/EnumNames.h"

#include <string>

// One playable character: base stats, their per-level gains and the skills it starts with.
class CharacterData {
public:
    enum class AttackType { NONE = 0, MELEE = 1, RANGED = 2, MAGIC = 3 };

    int uid = 0;
    int index = 0;
    std::string name;
    int rarity = 0;
    AttackType attackType = AttackType::NONE;
    float atk = 0;
    float lvUpAtk = 0;
    float atkRange = 0;
    float atkSpeed = 0;
    float atkDelay = 0;
    float hp = 0;
    float lvUpHp = 0;
    float critical = 0;
    float dodge = 0;
    int skillUid = 0;
    int passiveUid = 0;
};

template <>
struct EnumNames<CharacterData::AttackType> {
    static constexpr std::array<std::string_view, 4> names{"NONE", "MELEE", "RANGED", "MAGIC"};
};
