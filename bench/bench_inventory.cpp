// The inventory screen over the sample pack with 500 owned items: the bundle table (goal: at most
// 0.05 ms), filling the seven lists (at most 0.3 ms) and one level-up with its pending record and
// saves (at most 1 ms).
#include "bench/SampleInventory.h"
#include "equipment/EquipmentPopup.h"

#include <benchmark/benchmark.h>

namespace {

using benchaccount::SampleInventory;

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
        // To the back end's answer to the item's upload, which lets the button take presses again.
        while (popup->upgradeOn) world.app->RunFrames(1);
    }
}
BENCHMARK(BM_InventoryLevelUp)->Unit(benchmark::kMicrosecond);

}  // namespace
