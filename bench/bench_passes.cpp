// The passes over the sample pack in the sample lobby: the season pass panel laid out from a catalog
// of 30 levels on both tracks and the accrued package screen's first opening (goal: either at most
// 0.2 ms), and a ladder claim through the lobby's grant with its coalescing save (at most 1 ms). The
// claim's save writes the local file: its goal is the CPU time, which the report gives beside the
// wall time.
#include "backend/Types.h"
#include "bench/SampleLobby.h"
#include "client/PrefabManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "lobby/GetItemPopup.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/packages/AccruePackageProduct.h"
#include "shop/packages/AccruePackageUI.h"
#include "shop/passes/PassLadder.h"
#include "shop/passes/SeasonPassItemObj.h"
#include "shop/passes/SeasonPassLevelObj.h"
#include "shop/passes/SeasonPassUI.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<backend::CatalogItem> ThirtyLevels() {
    std::vector<backend::CatalogItem> catalog;
    catalog.push_back({"gold", "MONEY", "SeasonPass1", "", "", {}, {}, {}});
    catalog.push_back({"jewel", "MONEY", "SeasonPass1", "", "", {}, {}, {}});
    for (int level = 1; level <= 30; ++level) {
        for (const char* track : {"free", "charged"}) {
            const std::vector<std::string> items(5, level % 2 == 0 ? "jewel" : "gold");
            catalog.push_back({std::to_string(level) + "_" + track, "REWARD", "SeasonPass1", "", "", {},
                               backend::BundleContents{items, {}}, {}});
        }
    }
    return catalog;
}

void BM_SeasonPassPanelFrom30LevelCatalog(benchmark::State& state) {
    benchlobby::SampleLobby world;
    SeasonPassUI* panel = world.Enter()->seasonPassUI;
    const std::vector<backend::CatalogItem> catalog = ThirtyLevels();
    for (auto _ : state) {
        state.PauseTiming();
        for (auto* cells : {&panel->seasonPassFreeItemObjDic, &panel->seasonPassChargedItemObjDic}) {
            for (const auto& [level, cell] : *cells) engine::GameObject::DestroyImmediate(cell->gameObject());
            cells->clear();
        }
        for (const auto& [level, marker] : panel->seasonPassLevelObjDic) engine::GameObject::DestroyImmediate(marker->gameObject());
        panel->seasonPassLevelObjDic.clear();
        panel->freeDic.clear();
        panel->chargedDic.clear();
        panel->catalogItemDic.clear();
        // A frame between layouts, as the game runs them: without it the cells destroyed pile up in
        // the engine and every layout grows dearer.
        world.app->RunFrames(1);
        state.ResumeTiming();
        panel->SetSeasonPassCatalog(catalog);
    }
    state.counters["cells"] = static_cast<double>(panel->seasonPassFreeItemObjDic.size() + panel->seasonPassChargedItemObjDic.size());
}
BENCHMARK(BM_SeasonPassPanelFrom30LevelCatalog)->Unit(benchmark::kMicrosecond);

void BM_LadderClaimWithCoalescedSave(benchmark::State& state) {
    benchlobby::SampleLobby world;
    LobbyUI* lobby = world.Enter();
    Player& player = *LoginManager::player;
    player.level = 5;
    PassLadder ladder = PassLadder::Growth(1);
    const int uid = ladder.rungs[0].uid;
    for (auto _ : state) {
        state.PauseTiming();
        ladder.rungs[0].gain = {};
        player.getGrowthRewardDic1.Set(ladder.rungs[0].threshold, 0);
        if (lobby->getItemPopup->IsOpen()) lobby->getItemPopup->UIOff();
        state.ResumeTiming();
        ladder.GetReward(*lobby, uid, PassLadder::kFree, {});
    }
}
BENCHMARK(BM_LadderClaimWithCoalescedSave)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The accrued package screen's first opening: its three tabs' rows read from the shop table, their
// cells made and filled, the stack's steps laid out, the countdowns set. A fresh screen from its
// template each time, made and closed as the lobby makes it (untimed).
void BM_AccruePackageFirstOpening(benchmark::State& state) {
    benchlobby::SampleLobby world;
    LobbyUI* lobby = world.Enter();
    const std::string prefab = PrefabManager::instance->GetUIPrefab(PrefabManager::UI::ACCRUEPACKAGE);
    auto& templates = engine::Application::Current()->templates();
    std::size_t cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AccruePackageUI* screen = nullptr;
        engine::GameObject* object = templates.InstantiateData(prefab, lobby->UIListRoot, [&screen](engine::GameObject* root) {
            screen = root->AddComponent<AccruePackageUI>();
        });
        screen->lobbyUI = lobby;
        screen->UIOff();
        state.ResumeTiming();
        screen->UIOn();
        state.PauseTiming();
        cells = screen->dailyProductDic->size() + screen->weeklyProductDic->size() + screen->monthlyProductDic->size();
        screen->UIOff();
        engine::GameObject::DestroyImmediate(object);
        world.app->RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_AccruePackageFirstOpening)->Unit(benchmark::kMicrosecond);

}  // namespace
