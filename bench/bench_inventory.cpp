// The inventory screen over the sample pack with 500 owned items: the bundle table (goal: at most
// 0.05 ms), filling the seven lists (at most 0.3 ms) and one level-up with its pending record and
// saves (at most 1 ms).
#include "bench/SampleAccount.h"
#include "data/EquipmentData.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InventoryUI.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The inventory screen made from its template, with 500 owned items over every equipment row and
// upgrade step.
class SampleInventory : public benchaccount::SampleAccount {
public:
    SampleInventory() {
        const auto& rows = *DBManager::instance->equipmentNormalList;
        for (int i = 0; i < 500; ++i) {
            auto item = std::make_shared<EquipmentData>();
            item->SetData(*rows[static_cast<std::size_t>(i) % rows.size()]);
            item->instanceId = "bench" + std::to_string(i);
            item->rarity = ItemData::Rarity::HERO;
            item->upgradeRarity = static_cast<EquipmentData::UpgradeRarity>(1 + i % 14);
            item->level = 1 + i % 20;
            LoginManager::equipDic.Set(item->instanceId, item);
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

    InventoryUI* inventory = nullptr;
};

void BM_InventoryBundleTable500(benchmark::State& state) {
    SampleInventory world;
    for (auto _ : state) {
        LoginManager::inventoryRefresh = true;
        world.inventory->SetRarityDic();
        benchmark::DoNotOptimize(world.inventory->rarityEquipmentDic.data());
    }
}
BENCHMARK(BM_InventoryBundleTable500)->Unit(benchmark::kMicrosecond);

void BM_InventoryFillLists500(benchmark::State& state) {
    SampleInventory world;
    for (auto _ : state) world.inventory->InitList();
}
BENCHMARK(BM_InventoryFillLists500)->Unit(benchmark::kMicrosecond);

void BM_InventoryLevelUp(benchmark::State& state) {
    SampleInventory world;
    const auto item = LoginManager::equipDic.At("bench0");
    Player& player = *LoginManager::player;
    player.tutorialClearDic.Set("unlockItemUp", {3, true});
    world.inventory->EquipmentPopupOn(item, false);
    EquipmentPopup* popup = world.inventory->equipmentPopup;
    for (auto _ : state) {
        state.PauseTiming();
        item->level = 1;
        popup->SetInfo(item, false);
        player.gold = 1000;
        player.GetUpgradeStone(1, 1 - player.GetUpgradeStone(1));
        state.ResumeTiming();
        popup->UpgradeButtonClick();
    }
}
BENCHMARK(BM_InventoryLevelUp)->Unit(benchmark::kMicrosecond);

}  // namespace
