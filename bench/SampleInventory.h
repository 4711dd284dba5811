#pragma once
// The inventory screen made from its template over the sample pack, with owned items over every
// equipment row: what the inventory's and the fuse popup's benchmarks work on.
#include "bench/SampleAccount.h"
#include "data/EquipmentData.h"
#include "equipment/InventoryUI.h"

#include <memory>
#include <string>

namespace benchaccount {

class SampleInventory : public SampleAccount {
public:
    // `count` HERO items over every row and upgrade step, at levels 1 to 20.
    explicit SampleInventory(int count = 500) {
        for (int i = 0; i < count; ++i) {
            Own(i, ItemData::Rarity::HERO, static_cast<EquipmentData::UpgradeRarity>(1 + i % 14), 1 + i % 20);
        }
        LoginManager::inventoryRefresh = true;
        LoginManager::soltInventory = true;
        app->templates().InstantiateData("UI/InventoryUI", nullptr, [this](engine::GameObject* root) {
            inventory = root->AddComponent<InventoryUI>();
        });
        inventory->SetRarityDic();
        inventory->Init();
    }
    ~SampleInventory() { LoginManager::equipDic.Clear(); }

    // Owned item i, of row i (wrapping round the rows).
    static std::shared_ptr<EquipmentData> Own(int i, ItemData::Rarity rarity, EquipmentData::UpgradeRarity step, int level) {
        const auto& rows = *DBManager::instance->equipmentNormalList;
        auto item = std::make_shared<EquipmentData>();
        item->SetData(*rows[static_cast<std::size_t>(i) % rows.size()]);
        item->instanceId = "bench" + std::to_string(i);
        item->rarity = rarity;
        item->upgradeRarity = step;
        item->level = level;
        LoginManager::equipDic.Set(item->instanceId, item);
        return item;
    }

    InventoryUI* inventory = nullptr;
};

}  // namespace benchaccount
