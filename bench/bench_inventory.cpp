// The inventory screen over the sample pack with 500 owned items: the bundle table (goal: at most
// 0.05 ms), filling the seven lists (at most 0.3 ms) and one level-up with its pending record and
// saves (at most 1 ms).
#include "client/ClientComponentTypes.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/content/Templates.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InventoryUI.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The inventory screen made from its template, with 500 owned items over every equipment row and
// upgrade step and a profile whose saves go to a data folder of its own.
class SampleInventory {
public:
    SampleInventory() {
        engine::Log::SetEnabled(false);
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        std::string pattern = (std::filesystem::temp_directory_path() / "runslash-bench-inventory-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        engine::Files::SetDataFolder(folder);
        app = std::make_unique<engine::Application>();
        RegisterClientComponentTypes(app->templates().componentTypes());
        engine::GameObject::Create("DBManager")->AddComponent<DBManager>()->LoadAllTables();
        engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>()->local = true;
        engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
        LoginManager::SetPlayerId("BENCH");
        LoginManager::player = std::make_shared<Player>();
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
    ~SampleInventory() {
        LoginManager::equipDic.Clear();
        LoginManager::player.reset();
        LoginManager::SetPlayerId("");
        app.reset();
        engine::SettingsStore::Main().DeleteAll();
        engine::Files::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::Application> app;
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
