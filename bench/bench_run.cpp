// The stage world's costs. Goals: the map library reads the sample maps within 5 ms of wall time.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "run/MapManager.h"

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

}  // namespace
