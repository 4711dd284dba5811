/*
 * Keeps one calendar day as a plain record and specialises EnumNames so that its type can be
 * matched with text.
 */
#pragma once
#include "data/ItemData.h"

#include <string>

// One day of an attendance calendar and its reward.
class AttendanceData {
public:
    enum class AttendanceType { NONE = 0, NORMAL = 1, NEW = 2, RETURN = 3, EVENT0 = 4, EVENT1 = 5 };

    std::string uid;
    AttendanceType type = AttendanceType::NONE;
    int day = 0;
    ItemData::ItemType rewardType = ItemData::ItemType::NONE;
    std::string rewardUid;
    ItemData::Rarity rewardRarity = ItemData::Rarity::NONE;
    int background = 0;

    int GetRewardQuantity() const { return rewardQuantity; }
    void SetRewardQuantity(int value) { rewardQuantity = value; }

private:
    int rewardQuantity = 0;
};

template <>
struct EnumNames<AttendanceData::AttendanceType> {
    // The names stand in enumerator order, RETURN being 3 and names[3], so a new type must be
    // added to both.
    static constexpr std::array<std::string_view, 6> names{"NONE", "NORMAL", "NEW", "RETURN", "EVENT0", "EVENT1"};
};
