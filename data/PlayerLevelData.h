#pragma once
#include "data/ItemData.h"

#include <string>
#include <vector>

// One player level: experience to the next level, the rewards of reaching it (parallel lists,
// entry i of each forming reward i) and the attack and life it adds.
class PlayerLevelData {
public:
    int level = 0;
    int exp = 0;
    std::vector<ItemData::ItemType> rewardType;
    std::vector<std::string> rewardUid;
    std::vector<int> rewardQuantity;
    std::vector<ItemData::Rarity> rewardRarity;
    int atkUp = 0;
    int hpUp = 0;

    int GetLevel() const { return level; }
    void SetLevel(int value) { level = value; }
    int GetExp() const { return exp; }
    void SetExp(int value) { exp = value; }
    const std::vector<ItemData::ItemType>& GetRewardType() const { return rewardType; }
    void SetRewardType(std::vector<ItemData::ItemType> value) { rewardType = std::move(value); }
    const std::vector<std::string>& GetRewardUid() const { return rewardUid; }
    void SetRewardUid(std::vector<std::string> value) { rewardUid = std::move(value); }
    const std::vector<int>& GetRewardQuantity() const { return rewardQuantity; }
    void SetRewardQuantity(std::vector<int> value) { rewardQuantity = std::move(value); }
    const std::vector<ItemData::Rarity>& GetRewardRarity() const { return rewardRarity; }
    void SetRewardRarity(std::vector<ItemData::Rarity> value) { rewardRarity = std::move(value); }
    int GetAtkUp() const { return atkUp; }
    void SetAtkUp(int value) { atkUp = value; }
    int GetHpUp() const { return hpUp; }
    void SetHpUp(int value) { hpUp = value; }
};
