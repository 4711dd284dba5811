/*
 * Holds one reward row as plain fields; the quantity starts at 0 and goes through an accessor pair
 * that stores values unchecked.
 */
#pragma once
#include "data/ItemData.h"

#include <string>

// One step reward of an accrued-purchase package.
class AccruePackageRewardData {
public:
    std::string uid;
    int packageType = 0;
    int stack = 0;
    ItemData::ItemType rewardType = ItemData::ItemType::NONE;
    std::string rewardUid;

    int GetRewardQuantity() const { return rewardQuantity; }
    void SetRewardQuantity(int value) { rewardQuantity = value; }

private:
    int rewardQuantity = 0;
};
