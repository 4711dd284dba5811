#pragma once
#include <string>
#include <vector>

// The rewards of one hard stage.
class HardModeData {
public:
    struct Reward {
        std::string uid;
        int rarity = 0;
        int quantity = 0;
    };

    int uid = 0;
    std::string rewardTypeListString;
    std::string rewardUidListString;
    std::string rewardRarityListString;
    std::string rewardQuantityListString;
    // Item type values; a name that is no member stays -1.
    std::vector<int> rewardType;
    std::vector<std::string> rewardUid;
    std::vector<int> rewardRarity;
    std::vector<int> rewardQuantity;
    std::string rewardListString;
    // One reward per position up to the shortest of the four lists.
    std::vector<Reward> rewardList;

    void SetRewardList();
};
