#pragma once
#include "data/EquipmentData.h"
#include "equipment/ItemBundle.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// The fuse-all's cascade: every three identical COMMON, UNCOMMON or RARE items become one item
// of the next rarity, and what a tier raised fuses again in the next tier in the same press. It
// works on a grouping of its own that holds the inventory's bundle objects (only bundles it makes
// are new), so the items it consumes leave the inventory's bundles too.
class ReforgeAll {
public:
    using Item = std::shared_ptr<EquipmentData>;

    ItemBundle::EquipmentTable tempRarityEquipmentDic;
    // The raised mains, each once, and the consumed items in the order they went.
    std::vector<Item> upItemData;
    std::vector<Item> removeItemData;
    int fuseAllNum = 0;
    // Each fuse in the order made: the main, the step it rose from and the two items it took.
    struct Fuse {
        std::string main;
        std::string uid;
        EquipmentData::UpgradeRarity from = EquipmentData::UpgradeRarity::NONE;
        std::vector<std::string> consumed;
    };
    std::vector<Fuse> fuses;

    // Groups from the inventory's table and fuses; `equipped` holds the equipped items' ids, which
    // stay as the main of their triple. Answers whether anything was fused.
    bool Run(const ItemBundle::EquipmentTable& inventory, const std::set<std::string>& equipped);
};
