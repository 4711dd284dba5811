/*
 * Works out an equipment item's fuse step, stats and option totals. The fuse step, upgradeRarity,
 * doubles as the key of a row in the rarity table held by DBManager, which supplies the upgrade
 * limit and the attack and health figures. Copying a record ends in a stat refresh, while the
 * methods that change rarity or upgrade only move the counters. After those, atk, hp and the
 * per-level gains keep their old values until SetStat runs.
 */
#include "data/EquipmentData.h"

#include "data/DBManager.h"
#include "data/EquipmentRarityData.h"
#include "engine/Log.h"

#include <cmath>

namespace {

// Null when there is no DBManager instance, so callers handle a missing store and a null row in
// one check.
std::shared_ptr<EquipmentRarityData> RarityRow(int key) {
    DBManager* store = DBManager::s_instance();
    return store == nullptr ? nullptr : store->GetEquipmentRarityData(key);
}

bool IsRarityMember(ItemData::Rarity rarity) {
    return static_cast<int>(rarity) >= 0 && static_cast<int>(rarity) <= static_cast<int>(ItemData::Rarity::MYTH);
}

}  // namespace

EquipmentData EquipmentData::CopyOf(const EquipmentData& data) {
    EquipmentData copy;
    copy.name = data.name;
    copy.explain = data.explain;
    copy.relic = data.relic;
    copy.iconName = data.iconName;
    copy.equipmentType = data.equipmentType;
    copy.rarity = data.rarity;
    copy.level = data.level;
    copy.upgrade = data.upgrade;
    copy.upgradeRarity = data.upgradeRarity;
    copy.itemType = ItemType::EQUIPMENT;
    // Comes last because it reads the rarity, fuse step, slot and relic flag copied above.
    copy.SetStat();
    return copy;
}

void EquipmentData::SetData(const EquipmentData& data) {
    // An empty id in the source, as in a design row, leaves the owned item's id alone.
    if (!data.instanceId.empty()) instanceId = data.instanceId;
    uid = data.uid;
    name = data.name;
    explain = data.explain;
    itemType = data.itemType;
    iconName = data.iconName;
    if (data.rarity != Rarity::NONE) rarity = data.rarity;
    // A step in the source wins; otherwise the item's own step stays; only when both are NONE is
    // it derived from the rarity, which must already be set by then.
    if (data.upgradeRarity != UpgradeRarity::NONE) {
        upgradeRarity = data.upgradeRarity;
    } else if (upgradeRarity == UpgradeRarity::NONE) {
        SetUpgradeRarityByRarity();
    }
    level = data.level;
    upgrade = data.upgrade;
    equipmentType = data.equipmentType;
    relic = data.relic;
    // Stats are recomputed, not copied: data.atk and data.hp are never read here.
    SetStat();
    baseObtion = data.baseObtion;
    baseObtionValue = data.baseObtionValue;
    option1 = data.option1;
    option1Value = data.option1Value;
    option2 = data.option2;
    option2Value = data.option2Value;
    option3 = data.option3;
    option3Value = data.option3Value;
    option4 = data.option4;
    option4Value = data.option4Value;
    option5 = data.option5;
    option5Value = data.option5Value;
}

// Mapped by name because sub-steps spread the numbers: LEGEND is 7 here, after HERO_1 and HERO_2.
EquipmentData::UpgradeRarity EquipmentData::BaseUpgradeRarity(Rarity rarity) {
    switch (rarity) {
        case Rarity::COMMON: return UpgradeRarity::COMMON;
        case Rarity::UNCOMMON: return UpgradeRarity::UNCOMMON;
        case Rarity::RARE: return UpgradeRarity::RARE;
        case Rarity::HERO: return UpgradeRarity::HERO;
        case Rarity::LEGEND: return UpgradeRarity::LEGEND;
        case Rarity::MYTH: return UpgradeRarity::MYTH;
        default: return UpgradeRarity::NONE;
    }
}

void EquipmentData::SetUpgradeRarityByRarity() {
    if (IsRarityMember(rarity)) upgradeRarity = BaseUpgradeRarity(rarity);
}

void EquipmentData::SetUpgradeRarityByData() {
    if (!IsRarityMember(rarity)) return;
    const UpgradeRarity base = BaseUpgradeRarity(rarity);
    const auto row = RarityRow(static_cast<int>(base));
    if (row == nullptr || base == UpgradeRarity::NONE) return;
    // HERO is 4, so upgrade 2 with a row limit of 2 gives 6, HERO_2; upgrade 5 gives the same. The
    // upgrade count itself is not capped.
    upgradeRarity = static_cast<UpgradeRarity>(static_cast<int>(base) + std::min(upgrade, row->maxUpgrade));
}

bool EquipmentData::Upgrade() {
    const auto row = RarityRow(static_cast<int>(upgradeRarity));
    if (row == nullptr) {
        // Without the row there is no limit to check against; refusing keeps the item as it was.
        engine::Log::Error("EquipmentData::Upgrade: no rarity row {}", static_cast<int>(upgradeRarity));
        return false;
    }
    // The limit comes from the row of the current step, not from the rarity's first step.
    if (upgrade >= row->maxUpgrade) return false;
    ++upgrade;
    upgradeRarity = static_cast<UpgradeRarity>(static_cast<int>(upgradeRarity) + 1);
    return true;
}

bool EquipmentData::RarityUp() {
    if (static_cast<int>(rarity) > static_cast<int>(Rarity::LEGEND)) return false;
    rarity = static_cast<Rarity>(static_cast<int>(rarity) + 1);
    upgrade = 0;
    // Lands on the next rarity's start when the item is at its last sub-step: HERO_2, 6, becomes
    // LEGEND, 7.
    upgradeRarity = static_cast<UpgradeRarity>(static_cast<int>(upgradeRarity) + 1);
    return true;
}

bool EquipmentData::Downgrade(int down) {
    if (upgrade < down) return false;
    upgrade -= down;
    return true;
}

void EquipmentData::ResetUpgrade() {
    upgrade = 0;
    SetUpgradeRarityByRarity();
}

void EquipmentData::LevelUp(int /*count*/) { ++level; }

void EquipmentData::SetStat() {
    if (static_cast<int>(rarity) < static_cast<int>(Rarity::COMMON)) return;
    // Relics read two rows further on: a relic at LEGEND, 7, uses row 9.
    const int key = static_cast<int>(upgradeRarity) + (relic ? 2 : 0);
    const auto row = RarityRow(key);
    if (row == nullptr) {
        engine::Log::Error("EquipmentData::SetStat: no rarity row {}", key);
        return;
    }
    levelAtk = row->atkUp;
    levelHp = row->hpUp;
    // Each slot gives either attack or health and zeroes the other.
    switch (equipmentType) {
        case EquipmentType::WEAPON:
        case EquipmentType::GLOVE:
        case EquipmentType::RING:
            atk = static_cast<float>(row->atk);
            hp = 0;
            break;
        case EquipmentType::ARMOR:
        case EquipmentType::BOOTS:
        case EquipmentType::NECKLACE:
            atk = 0;
            hp = static_cast<float>(row->hp);
            break;
        default: break;
    }
}

// Level 1 adds nothing: a gain of 5 gives 15 at level 4. The zero test avoids a negative bonus.
float EquipmentData::GetLevelAtk() const { return level == 0 ? 0.0f : static_cast<float>(levelAtk * (level - 1)); }

float EquipmentData::GetLevelHP() const { return level == 0 ? 0.0f : static_cast<float>(levelHp * (level - 1)); }

const std::string& EquipmentData::OptionName(int k) const {
    switch (k) {
        case 1: return option1;
        case 2: return option2;
        case 3: return option3;
        case 4: return option4;
        default: return option5;
    }
}

float EquipmentData::OptionValue(int k) const {
    switch (k) {
        case 1: return option1Value;
        case 2: return option2Value;
        case 3: return option3Value;
        case 4: return option4Value;
        default: return option5Value;
    }
}

int EquipmentData::OptionSum(std::string_view optionName) const {
    if (static_cast<int>(rarity) < static_cast<int>(Rarity::UNCOMMON)) return 0;
    int sum = 0;
    // Stops at the first locked option. Matching values 3.9 and 2.5 add up to 5, not 6.
    for (int k = 1; k <= 5 && OptionCounts(k); ++k) {
        // Each value is truncated on its own before it is added.
        if (OptionName(k) == optionName) sum += static_cast<int>(std::trunc(OptionValue(k)));
    }
    return sum;
}
