// The fuse popup's lists and the tier rules that decide what can start a fuse.
#include "equipment/ReforgeLists.h"

#include "data/DBManager.h"
#include "data/EquipmentRarityData.h"
#include "data/InvenItemData.h"
#include "equipment/InventoryUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <fmt/format.h>

namespace {

using Step = EquipmentData::UpgradeRarity;
using Type = EquipmentData::EquipmentType;
using Rarity = ItemData::Rarity;

// The position here must equal the type's number less 1: TierCounts fills its counts by position
// and TypeIndex reads them by number.
constexpr std::array<Type, ReforgeLists::kTypes> kTypeOrder = {Type::WEAPON, Type::ARMOR, Type::GLOVE,
                                                                Type::BOOTS,  Type::RING,  Type::NECKLACE};
// Highest first, which is also the order in which the material entries are listed.
constexpr std::array<Rarity, 3> kMaterialRarities = {Rarity::MYTH, Rarity::LEGEND, Rarity::HERO};

int Held(const std::string& key) {
    const Player* player = LoginManager::player.get();
    return player != nullptr ? player->GetItemNum(key) : 0;
}

// The type lists keep a place for NONE, so a step indexes them directly, while the inventory's
// table uses step - 1.
std::size_t At(Step step) { return static_cast<std::size_t>(step); }

// A tier's count for each type: its material of the tier plus the items at the tier's base step.
std::array<int, ReforgeLists::kTypes> TierCounts(const ReforgeLists& lists, Rarity tier, Step base) {
    std::array<int, ReforgeLists::kTypes> counts{};
    for (std::size_t t = 0; t < kTypeOrder.size(); ++t) {
        // Materials and base-step items add up: one held unit and a bundle of one make 2. The
        // items counted include the one a rule later tests, if that one is at the base step.
        counts[t] = Held(ReforgeLists::MaterialKey(kTypeOrder[t], tier));
        // Only whether it reaches 2 matters.
        for (const auto& bundle : (*lists.RarityBundle(kTypeOrder[t]))[At(base)]) {
            if (counts[t] >= 2) break;
            counts[t] += static_cast<int>(bundle->GetEquipmentDic().Count());
        }
    }
    return counts;
}

std::size_t TypeIndex(Type type) { return static_cast<std::size_t>(type) - 1; }

}  // namespace

// Casting const away is sound here because this overload runs on a non-const object.
ReforgeLists::BundleLists* ReforgeLists::RarityBundle(Type type) {
    return const_cast<BundleLists*>(static_cast<const ReforgeLists*>(this)->RarityBundle(type));
}

const ReforgeLists::BundleLists* ReforgeLists::RarityBundle(Type type) const {
    switch (type) {
        case Type::WEAPON: return &rarityWeaponBundle;
        case Type::ARMOR: return &rarityArmorBundle;
        case Type::GLOVE: return &rarityGloveBundle;
        case Type::BOOTS: return &rarityBootsBundle;
        case Type::RING: return &rarityRingBundle;
        case Type::NECKLACE: return &rarityNecklaceBundle;
        default: return nullptr;
    }
}

// Runs before the tier passes, which read only these regrouped lists. It empties them itself, so
// it can be repeated; the bundles are shared with the table, not copied.
void ReforgeLists::SetBundleByInvenRarityDic(ItemBundle::EquipmentTable& table) {
    for (const Type type : kTypeOrder) *RarityBundle(type) = BundleLists{};
    for (int step = static_cast<int>(Step::MYTH_3); step >= static_cast<int>(Step::COMMON); --step) {
        const ItemBundle::BundleDic* dic = ItemBundle::StepDic(table, static_cast<Step>(step));
        if (dic == nullptr) continue;
        for (const auto& [uid, bundle] : *dic) {
            if (bundle == nullptr) continue;
            BundleLists* lists = RarityBundle(bundle->equipType);
            if (lists == nullptr) continue;
            auto& list = (*lists)[At(bundle->upgradeRarity)];
            if (bundle->relic) {
                // Inserting at the front turns the relics' order round: relic A, plain B, relic C
                // end up as C, A, B.
                list.insert(list.begin(), bundle);
            } else {
                list.push_back(bundle);
            }
        }
    }
}

// The tier passes and the material passes append, so without this a rebuild would list everything
// twice. The lists per type are left alone; SetBundleByInvenRarityDic empties those.
void ReforgeLists::ResetList() {
    useEquipList.clear();
    unuseEquipList.clear();
    useBundleList.clear();
    unuseBundleList.clear();
    upItemList.clear();
    lowFuseable = false;
}

// Splits the items at one step by the rule. The relic loop is the outer one, so the relics of all
// six types come before the first plain item, and both result lists keep that order.
template <typename Rule>
void ReforgeLists::Sweep(Step step, const Rule& fuseable) {
    for (const bool relics : {true, false}) {
        for (const Type type : kTypeOrder) {
            for (const auto& bundle : (*RarityBundle(type))[At(step)]) {
                if (bundle->relic != relics) continue;
                for (const auto& [id, item] : bundle->GetEquipmentDic()) {
                    (fuseable(*bundle, *item) ? useEquipList : unuseEquipList).push_back(item);
                }
            }
        }
    }
}

// Below MYTH there is no lookup. A MYTH item needs its row: with a maxUpgrade of 3, upgrade 2 can
// still rise and 3 cannot; without the store or the row the answer is no.
bool ReforgeLists::CanRise(const EquipmentData& item) {
    if (item.rarity < Rarity::MYTH) return true;
    const DBManager* store = DBManager::s_instance();
    const auto row = store != nullptr ? store->GetEquipmentRarityData(static_cast<int>(item.upgradeRarity)) : nullptr;
    return row != nullptr && item.upgrade < row->maxUpgrade;
}

void ReforgeLists::AddMythRarity() {
    // The tested item is part of this count, so a single MYTH item and one held MYTH material of
    // its type reach the 2 asked for below.
    const auto myth = TierCounts(*this, Rarity::MYTH, Step::MYTH);
    // A MYTH item without a sub-step left would take its subs for nothing.
    Sweep(Step::MYTH, [&myth](const ItemBundle&, const EquipmentData& item) {
        return myth[TypeIndex(item.equipmentType)] >= 2 && CanRise(item);
    });
}

void ReforgeLists::AddLegendRarity(ItemBundle::EquipmentTable& table) {
    const auto legend = TierCounts(*this, Rarity::LEGEND, Step::LEGEND);
    // The last sub-step asks for two LEGEND items of the same uid, not just of the same type, so
    // materials do not help and the table is searched instead of the counts.
    Sweep(Step::LEGEND_3, [&table](const ItemBundle&, const EquipmentData& item) {
        const ItemBundle* partners = ItemBundle::Find(table, item.uid, Step::LEGEND);
        return partners != nullptr && partners->GetEquipmentDic().Count() >= 2;
    });
    // These items are not in the LEGEND count themselves, so 1 already means a partner. A base
    // LEGEND item, swept last, is counted and therefore needs 2.
    for (const Step step : {Step::LEGEND_2, Step::LEGEND_1}) {
        Sweep(step, [&legend](const ItemBundle&, const EquipmentData& item) {
            return legend[TypeIndex(item.equipmentType)] >= 1;
        });
    }
    Sweep(Step::LEGEND, [&legend](const ItemBundle&, const EquipmentData& item) {
        return legend[TypeIndex(item.equipmentType)] >= 2;
    });
}

void ReforgeLists::AddHeroRarity() {
    const auto hero = TierCounts(*this, Rarity::HERO, Step::HERO);
    // Asks for a second HERO_2 item in the same bundle, hence of the same uid; the steps below go
    // by the type's count.
    Sweep(Step::HERO_2,
          [](const ItemBundle& bundle, const EquipmentData&) { return bundle.GetEquipmentDic().Count() >= 2; });
    for (const Step step : {Step::HERO_1, Step::HERO}) {
        Sweep(step, [&hero](const ItemBundle&, const EquipmentData& item) {
            return hero[TypeIndex(item.equipmentType)] >= 2;
        });
    }
}

// Sorts whole bundles instead of items, since a triple is a property of the bundle: 3 members or
// more make it usable. The test is the one ReforgeAll::Run applies, and its cascade cannot begin
// without such a triple, so lowFuseable foretells whether it will fuse anything.
void ReforgeLists::AddLowRarity() {
    for (const Step step : {Step::RARE, Step::UNCOMMON, Step::COMMON}) {
        for (const Type type : kTypeOrder) {
            for (const auto& bundle : (*RarityBundle(type))[At(step)]) {
                const bool triple = bundle->GetEquipmentDic().Count() >= 3;
                lowFuseable = lowFuseable || triple;
                (triple ? useBundleList : unuseBundleList).push_back(bundle);
            }
        }
    }
}

std::string ReforgeLists::MaterialKey(Type type, Rarity rarity) {
    return InventoryUI::UpgradeItemUid(static_cast<int>(type), static_cast<int>(rarity));
}

// Builds a stand-alone record that is not among the owned items. The unit number keeps the ids
// apart, as in "weaponUpgradeItemM_0" and "weaponUpgradeItemM_1". Without a data row the entry is
// still made, only with no icon or name set. The material flag tells it from real equipment.
ReforgeLists::Item ReforgeLists::MaterialEntry(const std::string& key, Type type, Rarity rarity, int unit) {
    auto entry = std::make_shared<EquipmentData>();
    entry->instanceId = fmt::format("{}_{}", key, unit);
    entry->uid = key;
    const DBManager* store = DBManager::s_instance();
    if (const auto row = store != nullptr ? store->GetInvenItemData(key) : nullptr) {
        entry->iconName = row->iconName;
        entry->name = row->name;
    }
    entry->rarity = rarity;
    entry->upgradeRarity = EquipmentData::BaseUpgradeRarity(rarity);
    entry->equipmentType = type;
    entry->material = true;
    return entry;
}

template <typename Each>
void ReforgeLists::ForEachMaterial(const Each& each) const {
    for (const Rarity rarity : kMaterialRarities) {
        for (const Type type : kTypeOrder) {
            const std::string key = MaterialKey(type, rarity);
            const int held = Held(key);
            // A count of 3 gives units 0 to 2; a count of 0 gives no entry.
            for (int unit = 0; unit < held; ++unit) each(MaterialEntry(key, type, rarity, unit));
        }
    }
}

void ReforgeLists::AddUpgradeItem() {
    ForEachMaterial([this](Item entry) { upItemList.push_back(std::move(entry)); });
}

// Appends to the same two lists the tier passes fill, so whatever they hold stays unless ResetList
// ran first.
void ReforgeLists::AddUpgradeItemSelect(Rarity rarity, Type type) {
    ForEachMaterial([this, rarity, type](Item entry) {
        const bool fits = entry->equipmentType == type && entry->rarity == rarity;
        (fits ? useEquipList : unuseEquipList).push_back(std::move(entry));
    });
}
