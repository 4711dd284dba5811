/*
 * Holds the figures of one character as plain values behind getters and setters. The fields are
 * public as well, and the setters store what they are given without checking a range.
 * CharacterObject copies several of these figures into its own working fields in Init, so changing
 * them later does not alter a run already set up.
 */
#pragma once
#include "data/EnumNames.h"

#include <string>
#include <utility>

// One playable character: base stats, their per-level gains and the skills it starts with.
class CharacterData {
public:
    enum class AttackType { NONE = 0, MELEE = 1, RANGED = 2, MAGIC = 3 };

    int uid = 0;
    int index = 0;
    std::string name;
    int rarity = 0;
    AttackType attackType = AttackType::NONE;
    int atk = 0;
    // The gains are float while atk and hp are int, so a gain may be a fraction of a point.
    float lvUpAtk = 0;
    float atkRange = 0;
    float atkSpeed = 0;
    float atkDelay = 0;
    int hp = 0;
    float lvUpHp = 0;
    // Critical and dodge are compared with a roll drawn by Range(1, 10000): 500 gives a chance of
    // about five percent.
    float critical = 0;
    float dodge = 0;
    int skillUid = 0;
    int passiveUid = 0;

    int GetUid() const { return uid; }
    void SetUid(int value) { uid = value; }
    int GetIndex() const { return index; }
    void SetIndex(int value) { index = value; }
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int GetRarity() const { return rarity; }
    void SetRarity(int value) { rarity = value; }
    AttackType GetAttackType() const { return attackType; }
    void SetAttackType(AttackType value) { attackType = value; }
    int GetAtk() const { return atk; }
    void SetAtk(int value) { atk = value; }
    float GetLvUpAtk() const { return lvUpAtk; }
    void SetLvUpAtk(float value) { lvUpAtk = value; }
    float GetAtkRange() const { return atkRange; }
    void SetAtkRange(float value) { atkRange = value; }
    float GetAtkSpeed() const { return atkSpeed; }
    void SetAtkSpeed(float value) { atkSpeed = value; }
    float GetAtkDelay() const { return atkDelay; }
    void SetAtkDelay(float value) { atkDelay = value; }
    int GetHP() const { return hp; }
    void SetHP(int value) { hp = value; }
    float GetLvUpHP() const { return lvUpHp; }
    void SetLvUpHP(float value) { lvUpHp = value; }
    float GetCritical() const { return critical; }
    void SetCritical(float value) { critical = value; }
    float GetDodge() const { return dodge; }
    void SetDodge(float value) { dodge = value; }
    int GetSkillUid() const { return skillUid; }
    void SetSkillUid(int value) { skillUid = value; }
    int GetPassiveUid() const { return passiveUid; }
    void SetPassiveUid(int value) { passiveUid = value; }
};

template <>
struct EnumNames<CharacterData::AttackType> {
    // The names stand in the order of the enum values 0 to 3, so index 2 gives "RANGED" for
    // RANGED. A new value needs its name at the same position and a larger array size.
    static constexpr std::array<std::string_view, 4> names{"NONE", "MELEE", "RANGED", "MAGIC"};
};
