#pragma once
#include "data/EquipmentData.h"
#include "equipment/ItemBundle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The fuse popup's lists: the owned equipment regrouped per type and sub-step, what can start a
// fuse with what the player holds now (listed first, with the red dot), and one entry per held
// unit of upgrade material. The popup rebuilds them on every change, shown or not, since the
// inventory's fuse dot reads them.
class ReforgeLists {
public:
    using Item = std::shared_ptr<EquipmentData>;
    using Bundle = std::shared_ptr<ItemBundle>;
    // One list of bundles per upgrade rarity, NONE (empty) to MYTH_3, relic bundles first.
    using BundleLists = std::array<std::vector<Bundle>, 15>;
    static constexpr int kTypes = 6;

    BundleLists rarityWeaponBundle;
    BundleLists rarityArmorBundle;
    BundleLists rarityGloveBundle;
    BundleLists rarityBootsBundle;
    BundleLists rarityRingBundle;
    BundleLists rarityNecklaceBundle;
    std::vector<Item> useEquipList;
    std::vector<Item> unuseEquipList;
    std::vector<Bundle> useBundleList;
    std::vector<Bundle> unuseBundleList;
    std::vector<Item> upItemList;
    // Some COMMON to RARE bundle holds a triple: the fuse-all button can act.
    bool lowFuseable = false;

    // The lists of a type, WEAPON to NECKLACE; nullptr for any other.
    BundleLists* RarityBundle(EquipmentData::EquipmentType type);
    const BundleLists* RarityBundle(EquipmentData::EquipmentType type) const;

    // Regroups the inventory's bundle table: from MYTH_3 down, relic bundles to the front.
    void SetBundleByInvenRarityDic(ItemBundle::EquipmentTable& table);
    void ResetList();
    // The tier passes, in this order; the LEGEND pass looks up LEGEND_3 partners in the table.
    void AddMythRarity();
    void AddLegendRarity(ItemBundle::EquipmentTable& table);
    void AddHeroRarity();
    void AddLowRarity();
    // One entry per held material unit: MYTH, LEGEND, then HERO, each weapon to necklace.
    void AddUpgradeItem();
    // The same entries split for a chosen main: those of its rarity and type are usable.
    void AddUpgradeItemSelect(ItemData::Rarity rarity, EquipmentData::EquipmentType type);

    // A sub-step or a rarity is left for it: a fuse would raise it.
    static bool CanRise(const EquipmentData& item);
    // "weaponUpgradeItemM" and the like, for a slot type and HERO, LEGEND or MYTH.
    static std::string MaterialKey(EquipmentData::EquipmentType type, ItemData::Rarity rarity);
    // The entry standing for unit `unit` (from 0) of a material key.
    static Item MaterialEntry(const std::string& key, EquipmentData::EquipmentType type, ItemData::Rarity rarity,
                              int unit);

private:
    // For each type in slot order, the bundles at one sub-step: the relic ones, then the others.
    template <typename Rule>
    void Sweep(EquipmentData::UpgradeRarity step, const Rule& fuseable);
    template <typename Each>
    void ForEachMaterial(const Each& each) const;
};
