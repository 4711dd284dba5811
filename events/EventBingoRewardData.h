#pragma once
#include "data/ItemData.h"

#include <string>
#include <vector>

// One reward of a bingo board: a line (horizontal, vertical, diagonal) or the full bingo.
class EventBingoRewardData {
public:
    enum class Type { NONE = 0, HORIZONTAL = 1, VERTICAL = 2, DIAGONAL = 3, BINGO = 4 };

    int uid = 0;
    int index = 0;
    int rewardTypeInt = 0;
    Type rewardType = Type::NONE;
    int rewardIndex = 0;
    int value = 0;
    std::string rewardUidString;
    std::vector<std::string> rewardUids;
    std::string rewardQuantityString;
    std::vector<int> rewardQuantitys;
    std::string rewardRarityString;
    std::vector<ItemData::Rarity> rewardRaritys;

    // Copies the type number and splits the three lists; rarities outside 1 to 6 become NONE.
    void SetArrayData();
};

template <>
struct EnumNames<EventBingoRewardData::Type> {
    static constexpr std::array<std::string_view, 5> names{"NONE", "HORIZONTAL", "VERTICAL", "DIAGONAL", "BINGO"};
};
