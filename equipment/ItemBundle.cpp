/*
 * Groups owned equipment and skill items into bundles that share a uid, kept in tables with one
 * dictionary per upgrade step or rarity. Adding an item picks the dictionary, finds or makes the
 * bundle, and files the item in it. The tables own the bundles, and callers get raw pointers.
 * Since an item's place depends on its step, a step change has to go through MoveEquipment, or
 * through Rebuild, which regroups everything from the owned list.
 */
#include "equipment/ItemBundle.h"

void ItemBundle::Init(std::string itemUid, EquipmentData::UpgradeRarity step, ItemData::Rarity itemRarity,
                      EquipmentData::EquipmentType type, bool isRelic) {
    uid = std::move(itemUid);
    upgradeRarity = step;
    rarity = itemRarity;
    equipType = type;
    relic = isRelic;
}

void ItemBundle::Init(std::string itemUid, ItemData::Rarity itemRarity, SkillItemData::SkillType type) {
    uid = std::move(itemUid);
    rarity = itemRarity;
    skillType = type;
    relic = false;
}

void ItemBundle::AddEquipment(const std::shared_ptr<EquipmentData>& data) {
    equipmentDic.TryAdd(data);
}

void ItemBundle::AddSkillItem(const std::shared_ptr<SkillItemData>& data) {
    skillItemDic.TryAdd(data);
}

// Steps count from 1 while the table counts from 0: step 1 is table[0], and step 0 or one past the
// table's size gives nullptr, which callers treat as no place to file the item.
ItemBundle::BundleDic* ItemBundle::StepDic(EquipmentTable& table, EquipmentData::UpgradeRarity step) {
    const int at = static_cast<int>(step) - 1;
    return at >= 0 && at < static_cast<int>(table.size()) ? &table[static_cast<size_t>(at)] : nullptr;
}

ItemBundle::BundleDic* ItemBundle::RarityDic(SkillBookTable& table, ItemData::Rarity itemRarity) {
    const int at = static_cast<int>(itemRarity) - 1;
    return at >= 0 && at < static_cast<int>(table.size()) ? &table[static_cast<size_t>(at)] : nullptr;
}

namespace {

// The bundle of the item's uid in dic, made and keyed from the item when missing.
template <typename Item, typename MakeKeys>
ItemBundle* BundleOf(ItemBundle::BundleDic* dic, const Item& data, MakeKeys makeKeys) {
    if (dic == nullptr) return nullptr;
    if (std::shared_ptr<ItemBundle>* found = dic->Find(data.uid)) return found->get();
    auto bundle = std::make_shared<ItemBundle>();
    makeKeys(*bundle);
    // Taken before the move below, which leaves bundle empty.
    ItemBundle* made = bundle.get();
    dic->Add(data.uid, std::move(bundle));
    return made;
}

}  // namespace

ItemBundle* ItemBundle::AddToTable(EquipmentTable& table, const std::shared_ptr<EquipmentData>& data) {
    if (data == nullptr) return nullptr;
    const EquipmentData& item = *data;
    ItemBundle* bundle = BundleOf(StepDic(table, item.upgradeRarity), item, [&item](ItemBundle& made) {
        made.Init(item.uid, item.upgradeRarity, item.rarity, item.equipmentType, item.relic);
    });
    if (bundle != nullptr) bundle->AddEquipment(data);
    return bundle;
}

ItemBundle* ItemBundle::AddToTable(SkillBookTable& table, const std::shared_ptr<SkillItemData>& data) {
    if (data == nullptr) return nullptr;
    const SkillItemData& item = *data;
    ItemBundle* bundle = BundleOf(RarityDic(table, item.rarity), item,
                                  [&item](ItemBundle& made) { made.Init(item.uid, item.rarity, item.skillType); });
    if (bundle != nullptr) bundle->AddSkillItem(data);
    return bundle;
}

void ItemBundle::Rebuild(EquipmentTable& table, const OrderedDic<std::string, std::shared_ptr<EquipmentData>>& owned) {
    // The old table is set aside so its bundles can be reused. Those not carried over are released
    // at the end, so a raw pointer from before a Rebuild may no longer be valid; hold the
    // shared_ptr to keep a bundle.
    EquipmentTable previous = std::move(table);
    table = {};
    for (const auto& [id, data] : owned) {
        if (data == nullptr) continue;
        const EquipmentData& item = *data;
        BundleDic* dic = StepDic(table, item.upgradeRarity);
        if (dic == nullptr) continue;
        ItemBundle* bundle = nullptr;
        if (std::shared_ptr<ItemBundle>* found = dic->Find(item.uid)) {
            bundle = found->get();
        } else {
            // StepDic can't give nullptr here, because the same step was already found in range
            // for a table of the same type.
            std::shared_ptr<ItemBundle>* old = StepDic(previous, item.upgradeRarity)->Find(item.uid);
            // A bundle someone else still holds keeps its members for them.
            std::shared_ptr<ItemBundle> made = old != nullptr && old->use_count() == 1 ? std::move(*old) : std::make_shared<ItemBundle>();
            // A reused bundle still has its old members and must be emptied before the owned items
            // are filed again.
            made->equipmentDic.Clear();
            made->Init(item.uid, item.upgradeRarity, item.rarity, item.equipmentType, item.relic);
            bundle = made.get();
            dic->Add(item.uid, std::move(made));
        }
        bundle->equipmentDic.Append(data);
    }
}

ItemBundle* ItemBundle::Find(EquipmentTable& table, const std::string& itemUid, EquipmentData::UpgradeRarity step) {
    BundleDic* dic = StepDic(table, step);
    std::shared_ptr<ItemBundle>* found = dic != nullptr ? dic->Find(itemUid) : nullptr;
    return found != nullptr ? found->get() : nullptr;
}

// Call this after the step has changed: oldStep finds the former bundle, data the new one. Going
// from step 3 to 4 takes the item out of table[2] and files it in table[3]. The uid must be
// unchanged, as both lookups use it.
void ItemBundle::MoveEquipment(EquipmentTable& table, const std::shared_ptr<EquipmentData>& data,
                               EquipmentData::UpgradeRarity oldStep) {
    if (data == nullptr) return;
    if (ItemBundle* old = Find(table, data->uid, oldStep)) old->RemoveEquipment(*data);
    AddToTable(table, data);
}
