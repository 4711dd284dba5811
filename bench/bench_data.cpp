// The table store's costs. Goals: decoding and reading the whole sample pack within 10 ms (the
// start-up routine's waits aside); a weighted pick over 100 rows within 100 ns.
#include "data/DBManager.h"
#include "data/WeightedPick.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "shop/RandomBoxCatalogData.h"

#include <benchmark/benchmark.h>

namespace {

// Logging is off and the resource root set before the first load, so neither falls in the timed
// loop. One store serves every iteration, so each load after the first runs on a store that has
// already been filled.
void BM_ReadWholePack(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    engine::Application app;
    auto* store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
    for (auto _ : state) {
        store->LoadAllTables();
        benchmark::DoNotOptimize(store->gameSettingDic);
    }
    // Summed once after the loop, untimed, to show how much data a load covers.
    std::size_t rows = 0;
    for (int step = 0; step < DBManager::kTableSteps; ++step) rows += store->TableRowCount(step);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ReadWholePack)->Unit(benchmark::kMillisecond);

void BM_WeightedPick100(benchmark::State& state) {
    RowList<RandomBoxCatalogData> rows;
    for (int i = 0; i < 100; ++i) {
        auto row = std::make_shared<RandomBoxCatalogData>();
        // Weights mix zeros with 1 to 13: row 7 gets 0, row 12 gets 13, row 13 gets 1.
        row->probability = i % 7 == 0 ? 0 : 1 + i % 13;
        rows.push_back(row);
    }
    // Ranges are assigned once, after the last row is in; only picks are timed.
    AssignWeightRanges(rows);
    engine::Random random(42);
    for (auto _ : state) benchmark::DoNotOptimize(PickByWeight(rows, random));
}
BENCHMARK(BM_WeightedPick100);

}  // namespace
