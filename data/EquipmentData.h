/*
 * Holds one equipment record, used both for table designs and for owned items. Three fields
 * describe its progress: rarity, the upgrade count within that rarity, and upgradeRarity, which
 * joins the two into one number. SetStat turns that number, the slot and the relic flag into atk,
 * hp and the per-level gains, and the getters combine these with the level and the unlocked
 * options. Plain setters change a single field and refresh nothing, so stats follow only after
 * SetStat.
 */
#pragma once
#include "data/ItemData.h"

#include <string>

// An equipment design (a row of the equipment table) and an owned equipment instance: slot,
// options, and for an owned item its rarity, fuse sub-step and level with the stats they give.
class EquipmentData : public ItemData {
public:
    using EquipmentType = EquipmentSlotType;
    // The values are keys into the rarity table, and they are consecutive because upgrading adds
    // one. Inserting a step shifts the later keys, so the table rows and the name list below must
    // move with it.
    enum class UpgradeRarity {
        NONE = 0,
        COMMON = 1,
        UNCOMMON = 2,
        RARE = 3,
        HERO = 4,
        HERO_1 = 5,
        HERO_2 = 6,
        LEGEND = 7,
        LEGEND_1 = 8,
        LEGEND_2 = 9,
        LEGEND_3 = 10,
        MYTH = 11,
        MYTH_1 = 12,
        MYTH_2 = 13,
        MYTH_3 = 14,
        END = 14
    };

    int level = 1;
    // Sub-steps taken since the current rarity began; RarityUp sets it back to zero.
    int upgrade = 0;
    UpgradeRarity upgradeRarity = UpgradeRarity::NONE;
    EquipmentType equipmentType = EquipmentType::NONE;
    float atk = 0;
    float hp = 0;
    std::string baseObtion;
    float baseObtionValue = 0;
    std::string option1;
    float option1Value = 0;
    std::string option2;
    float option2Value = 0;
    std::string option3;
    float option3Value = 0;
    std::string option4;
    float option4Value = 0;
    std::string option5;
    float option5Value = 0;
    bool material = false;
    // Gain for each level above the first, filled by SetStat and zero until then.
    int levelAtk = 0;
    int levelHp = 0;

    EquipmentData() { itemType = ItemType::EQUIPMENT; }

    // A preview record from another: look, slot, rarity, level and sub-step, with its stats; no
    // instance id, uid or options.
    static EquipmentData CopyOf(const EquipmentData& data);
    // Fills an owned record from a row or another record (see the rules in the source).
    void SetData(const EquipmentData& data);

    // The upgrade rarity a rarity starts at (no sub-steps).
    static UpgradeRarity BaseUpgradeRarity(Rarity rarity);

    // Moves the step to the rarity's start; the upgrade count is ignored.
    void SetUpgradeRarityByRarity();
    // Also adds the upgrade count, capped by the table, and changes nothing when the row is
    // missing.
    void SetUpgradeRarityByData();
    bool Upgrade();
    bool RarityUp();
    bool Downgrade(int down);
    void ResetUpgrade();

    void LevelUp(int count);
    void ResetLevel() { level = 1; }
    // Zero becomes level 1; other values are stored as given.
    void SetLevel(int value) { level = value == 0 ? 1 : value; }
    int GetLevel() const { return level; }

    void SetStat();
    float GetLevelAtk() const;
    float GetLevelHP() const;
    float GetEquipmentBaseAtk() const { return GetLevelAtk() + atk; }
    float GetEquipmentBaseHP() const { return GetLevelHP() + hp; }
    // The option name must match the table text exactly; an unknown name simply adds nothing.
    float GetOptionAtk() const { return static_cast<float>(OptionSum("stat_atk")); }
    float GetOptionHP() const { return static_cast<float>(OptionSum("stat_hp")); }
    int GetOptionCritical() const { return OptionSum("stat_critical"); }
    int GetOptionDodge() const { return OptionSum("stat_dodge"); }
    // Attack and health options are percentages of the character's own value: a total of 10 on
    // attack 200 gives 20. Critical and dodge totals are used as plain points.
    float GetEquipmentOptionAtk(float characterAtk) const { return GetOptionAtk() * characterAtk / 100.0f; }
    float GetEquipmentOptionHP(float characterHp) const { return GetOptionHP() * characterHp / 100.0f; }
    int GetEquipmentOptionCritical() const { return GetOptionCritical(); }
    int GetEquipmentOptionDodge() const { return GetOptionDodge(); }
    // With atk 20, a level gain of 15 and that option bonus of 20, the result is 55.
    float GetEquipmentAtk(float characterAtk) const {
        return atk + (GetLevelAtk() + GetOptionAtk() * characterAtk / 100.0f);
    }
    float GetEquipmentHP(float characterHp) const { return hp + (GetLevelHP() + GetOptionHP() * characterHp / 100.0f); }

    // Option k (1 to 5) counts from rarity k + 1 on.
    bool OptionCounts(int k) const { return static_cast<int>(rarity) >= k + 1; }
    const std::string& OptionName(int k) const;
    float OptionValue(int k) const;

    int GetUpgrade() const { return upgrade; }
    // Sets the count alone; upgradeRarity keeps its step until SetUpgradeRarityByData combines
    // them.
    void SetUpgrade(int value) { upgrade = value; }
    UpgradeRarity GetUpgradeRarity() const { return upgradeRarity; }
    void SetUpgradeRarity(UpgradeRarity value) { upgradeRarity = value; }
    EquipmentType GetEquipmentType() const { return equipmentType; }
    void SetEquipmentType(EquipmentType value) { equipmentType = value; }
    float GetAtk() const { return atk; }
    void SetAtk(float value) { atk = value; }
    float GetHP() const { return hp; }
    void SetHp(float value) { hp = value; }
    // The base option is separate from the five numbered ones and is not part of OptionSum.
    const std::string& GetBaseOption() const { return baseObtion; }
    void SetBaseOption(std::string value) { baseObtion = std::move(value); }
    float GetBaseOptionValue() const { return baseObtionValue; }
    void SetBaseOptionValue(float value) { baseObtionValue = value; }
    const std::string& GetOption1() const { return option1; }
    void SetOption1(std::string value) { option1 = std::move(value); }
    const std::string& GetOption2() const { return option2; }
    void SetOption2(std::string value) { option2 = std::move(value); }
    const std::string& GetOption3() const { return option3; }
    void SetOption3(std::string value) { option3 = std::move(value); }
    const std::string& GetOption4() const { return option4; }
    void SetOption4(std::string value) { option4 = std::move(value); }
    const std::string& GetOption5() const { return option5; }
    void SetOption5(std::string value) { option5 = std::move(value); }
    float GetOption1Value() const { return option1Value; }
    void SetOption1Value(float value) { option1Value = value; }
    float GetOption2Value() const { return option2Value; }
    void SetOption2Value(float value) { option2Value = value; }
    float GetOption3Value() const { return option3Value; }
    void SetOption3Value(float value) { option3Value = value; }
    float GetOption4Value() const { return option4Value; }
    void SetOption4Value(float value) { option4Value = value; }
    float GetOption5Value() const { return option5Value; }
    void SetOption5Value(float value) { option5Value = value; }
    bool GetMaterial() const { return material; }
    void SetMaterial(bool value) { material = value; }

private:
    int OptionSum(std::string_view optionName) const;
};

template <>
struct EnumNames<EquipmentData::UpgradeRarity> {
    // The position is the value, so the order must follow the enumeration. Fifteen names cover 0
    // to 14; END shares 14 with MYTH_3 and has no entry.
    static constexpr std::array<std::string_view, 15> names{
        "NONE",   "COMMON",   "UNCOMMON", "RARE",     "HERO", "HERO_1", "HERO_2", "LEGEND",
        "LEGEND_1", "LEGEND_2", "LEGEND_3", "MYTH", "MYTH_1", "MYTH_2", "MYTH_3"};
};
