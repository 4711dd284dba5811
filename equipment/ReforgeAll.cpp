/*
 * Fuses a whole inventory in one call, tier by tier from the lowest. Run copies the bundle table
 * but shares the bundles in it, cuts a bundle of three or more into triples, removes the consumed
 * items and moves the raised mains to the bundle of their uid one step up. Because the tiers run
 * upwards, what was just raised counts in the next tier. The outcome stays in the public lists
 * until the next Run clears them.
 */
#include "equipment/ReforgeAll.h"

#include <algorithm>

namespace {

using Step = EquipmentData::UpgradeRarity;

// Matches by address, not by id, so only this very record counts.
template <typename List>
bool Holds(const List& list, const EquipmentData& item) {
    return std::any_of(list.begin(), list.end(), [&item](const auto& held) { return held.get() == &item; });
}

template <typename List>
void Drop(List& list, const EquipmentData& item) {
    list.erase(std::remove_if(list.begin(), list.end(), [&item](const auto& held) { return held.get() == &item; }),
               list.end());
}

}  // namespace

bool ReforgeAll::Run(const ItemBundle::EquipmentTable& inventory, const std::set<std::string>& equipped) {
    tempRarityEquipmentDic = inventory;
    upItemData.clear();
    removeItemData.clear();
    fuses.clear();
    fuseAllNum = 0;
    for (const Step step : {Step::COMMON, Step::UNCOMMON, Step::RARE}) {
        ItemBundle::BundleDic* tier = ItemBundle::StepDic(tempRarityEquipmentDic, step);
        const auto above = static_cast<Step>(static_cast<int>(step) + 1);
        ItemBundle::BundleDic* next = ItemBundle::StepDic(tempRarityEquipmentDic, above);
        // A snapshot: the walk changes the bundles, never this tier's dictionary.
        std::vector<std::shared_ptr<ItemBundle>> bundles;
        for (const auto& [uid, bundle] : *tier) bundles.push_back(bundle);
        for (const auto& bundle : bundles) {
            if (bundle == nullptr || bundle->GetEquipmentDic().Count() < 3) continue;
            std::vector<Item> members;
            for (const auto& [id, item] : bundle->GetEquipmentDic()) members.push_back(item);
            std::vector<Item> raised;
            std::vector<Item> consumed;
            // Left-over members stay: of 7, the triples start at 0 and 3 and the seventh is kept.
            // Nine COMMON items with no others of their uid make 3 + 1 = 4 fuses, consume 8 items
            // and leave 1 in upItemData.
            for (std::size_t at = 0; at + 3 <= members.size(); at += 3) {
                std::size_t main = at;
                if (equipped.count(members[at + 1]->instanceId) != 0) {
                    main = at + 1;
                } else if (equipped.count(members[at + 2]->instanceId) != 0) {
                    main = at + 2;
                }
                raised.push_back(members[main]);
                if (!Holds(upItemData, *members[main])) upItemData.push_back(members[main]);
                Fuse& fuse = fuses.emplace_back(Fuse{members[main]->instanceId, members[main]->uid, step, {}});
                for (std::size_t i = at; i < at + 3; ++i) {
                    if (i == main) continue;
                    fuse.consumed.push_back(members[i]->instanceId);
                    consumed.push_back(members[i]);
                    removeItemData.push_back(members[i]);
                    // A main raised from the tier below that is now consumed.
                    Drop(upItemData, *members[i]);
                }
                ++fuseAllNum;
            }
            for (const auto& item : consumed) bundle->RemoveEquipment(*item);
            for (const auto& item : raised) {
                // Taken out before RarityUp, so the old step's bundle does not hold an item of the
                // step above.
                bundle->RemoveEquipment(*item);
                item->RarityUp();
                if (next == nullptr) continue;
                std::shared_ptr<ItemBundle>* found = next->Find(item->uid);
                if (found == nullptr) {
                    auto made = std::make_shared<ItemBundle>();
                    // Read after RarityUp, so a new bundle carries the raised step.
                    made->Init(item->uid, item->upgradeRarity, item->rarity, item->equipmentType, item->relic);
                    next->Add(item->uid, made);
                    found = next->Find(item->uid);
                }
                (*found)->AddEquipment(item);
            }
        }
    }
    // A raised main is dropped only by a later fuse that adds its own main, so the list is empty
    // only when nothing fused.
    return !upItemData.empty();
}
