// The stage world's costs. Goals: the map library reads the sample maps within 5 ms of wall time;
// building a map from its record (with its blocks from the pool) within 0.2 ms.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "data/DBManager.h"
#include "engine/content/Templates.h"
#include "run/GameManager.h"
#include "run/MapData.h"
#include "run/MapManager.h"
#include "run/MapObject.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MapLibraryReadsSampleMaps(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    engine::Application app;
    auto* library = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
    for (auto _ : state) {
        library->LoadMapTextResource();
        benchmark::DoNotOptimize(library->mapDataDic);
    }
    state.counters["maps"] = static_cast<double>(library->mapDataDic->Count());
}
BENCHMARK(BM_MapLibraryReadsSampleMaps)->Unit(benchmark::kMillisecond)->UseRealTime();

// One sample map built and released again, as the run does three maps behind the newest.
void BM_BuildMapFromRecord(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    engine::Application app;
    engine::GameObject::Create("DBManager")->AddComponent<DBManager>()->LoadAllTables();
    auto* library = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app.RunFrames(1);
    library->LoadMapTextResource();
    const auto record = library->GetMap("601");
    auto* root = app.templates().Instantiate(library->mapRootPrefab, nullptr);
    auto* map = root->AddComponent<MapObj>();
    for (auto _ : state) {
        map->Init();
        map->SetMapData(record);
        map->SetSize();
        map->SetBlock();
        map->SaveBlock();
        // The run steps physics between builds, which clears the broad phase's move buffer.
        state.PauseTiming();
        app.Frame();
        state.ResumeTiming();
    }
    state.counters["blocks"] = static_cast<double>(record->blockDataList->size());
}
BENCHMARK(BM_BuildMapFromRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
