#pragma once
#include <string>

// One position of the rarity scale with sub-steps (or a stat row above it for relic items): how
// far an item may be levelled and fused and how strong it is.
class EquipmentRarityData {
public:
    int rarity = 0;
    std::string name;
    int maxLevel = 0;
    int maxUpgrade = 0;
    int atk = 0;
    int relicAtk = 0;
    int hp = 0;
    int relicHp = 0;
    int atkUp = 0;
    int hpUp = 0;

    int GetRarity() const { return rarity; }
    void SetRarity(int value) { rarity = value; }
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int GetMaxLevel() const { return maxLevel; }
    void SetMaxLevel(int value) { maxLevel = value; }
    int GetMaxUpgrade() const { return maxUpgrade; }
    void SetMaxUpgrade(int value) { maxUpgrade = value; }
    int GetAtk() const { return atk; }
    void SetAtk(int value) { atk = value; }
    int GetRelicAtk() const { return relicAtk; }
    void SetRelicAtk(int value) { relicAtk = value; }
    int GetHp() const { return hp; }
    void SetHp(int value) { hp = value; }
    int GetRelicHp() const { return relicHp; }
    void SetRelicHp(int value) { relicHp = value; }
    int GetAtkUp() const { return atkUp; }
    void SetAtkUp(int value) { atkUp = value; }
    int GetHpUp() const { return hpUp; }
    void SetHpUp(int value) { hpUp = value; }
};
