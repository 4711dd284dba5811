// The stage world's costs. Goals: the map library reads the sample maps within 5 ms of wall time;
// building a map from its record (with its blocks from the pool) and chaining it within 0.2 ms; the
// pause panel's grid of 25 stage buffs built and refreshed within 0.2 ms.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "data/DBManager.h"
#include "engine/content/Templates.h"
#include "enemies/EnemyObject.h"
#include "run/GameManager.h"
#include "run/MapData.h"
#include "run/MapManager.h"
#include "run/MapObject.h"
#include "run/GameSceneManager.h"
#include "run/RunLoadout.h"
#include "run/StageBuffUI.h"
#include "run/StageRoot.h"
#include "buffs/StageBuffData.h"
#include "client/ClientComponentTypes.h"
#include "engine/SettingsStore.h"
#include "online/LoginManager.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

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

// The sample pack's resource root, set before the application that loads its content is made.
struct SampleRoot {
    SampleRoot() {
        engine::Log::SetEnabled(false);
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    }
};

// A long stage's run controller over the sample maps and its scene roots, its enemies of the real
// kinds from the shipped templates, with slots enough never to end.
struct LongStage : SampleRoot {
    engine::Application app;
    GameManager* run = nullptr;
    int chained = 0;

    LongStage() {
        RegisterClientComponentTypes(app.templates().componentTypes());
        // Each run draws its maps as a fresh process does, so that the counts compare like runs.
        engine::Random::Global().Seed(1);
        engine::GameObject::Create("DBManager")->AddComponent<DBManager>()->LoadAllTables();
        auto* library = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        auto* scene = engine::GameObject::Create("GameSceneManager", nullptr, false)->AddComponent<GameSceneManager>();
        scene->stageRoot = engine::GameObject::Create("StageRoot")->AddComponent<StageRoot>();
        scene->enemyRoot = engine::GameObject::Create("EnemyRoot", scene->stageRoot->gameObject());
        app.RunFrames(1);
        library->LoadMapTextResource();
        run->gameSceneManager = scene;
        LoginManager::stageMode = StageMode::CHAPTER;
        engine::SettingsStore::Main().SetInt("selectStage", 7);
        run->Init();
        run->SetStage();
        run->mapNum = 1 << 30;
        // A long run is an infinite one, which launches no bonus box; the chapter stage this one
        // stands on would, over its first few hundred maps, and the counts would time unlike scenes.
        run->bonusBoxChance = 0;
        run->onMapChained = [this](const std::string&, int) { ++chained; };
    }
};

// The next slot of a long stage chained as the character passes a trigger: the map with its blocks,
// enemies and items from the pools, its reward map, and the release of the map three slots back.
void BM_ChainMap(benchmark::State& state) {
    LongStage stage;
    for (auto _ : state) {
        stage.run->CreateMap();
        state.PauseTiming();
        stage.app.Frame();
        state.ResumeTiming();
    }
    state.counters["maps"] = benchmark::Counter(static_cast<double>(stage.chained), benchmark::Counter::kAvgIterations);
    state.counters["enemies"] = static_cast<double>(stage.run->enemyList.size());
}
BENCHMARK(BM_ChainMap)->Unit(benchmark::kMicrosecond);

int ActiveObjects(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return 0;
    int count = 1;
    for (const engine::Transform* child : object.transform().Children()) count += ActiveObjects(*child->gameObject());
    return count;
}

// The scene a frame of a long stage is timed in: a dozen maps chained last, the same at every
// count. Each is drawn from a seed of its own, with the run's memory of its recent maps cleared, so
// that whether a map's root, blocks or enemies come from the pools draws nothing different; the
// answer names what is live (the maps, the enemies, the objects switched on) for comparing counts.
std::string ChainTheSameDozen(LongStage& stage) {
    constexpr int kMaps = 12;
    std::string scene;
    stage.run->onMapChained = [&](const std::string& name, int) { scene.append(name).append(" "); };
    stage.run->mapNameList.clear();
    for (int i = 0; i < kMaps; ++i) {
        engine::Random::Global().Seed(static_cast<uint64_t>(100 + i));
        stage.run->CreateMap();
        stage.app.Frame();
    }
    stage.run->onMapChained = nullptr;
    engine::Random::Global().Seed(1);
    scene += "| enemies";
    for (const EnemyObject* enemy : stage.run->enemyList) scene.append(" ").append(enemy->GetEnemyUid());
    int active = 0;
    for (const engine::GameObject* root : stage.app.roots()) active += ActiveObjects(*root);
    return scene + " | " + std::to_string(active) + " objects on";
}

// A frame of the same stage once this many maps have been chained and released behind the
// character: what a long infinite run keeps of the maps it passed must slow the frame down no
// more than it grows the heap. Each count runs in a fresh application, one after the other, and
// then chains the same dozen maps, so that every count times the same scene. The heap is read
// once the count is chained, each frame time the median of short batches so that a passing load
// on a shared machine falls out; "frame_ratio" and "heap_ratio" are the longest run's over the
// shortest's (the goal: at most 1.1 each).
void BM_FrameAfterReleasedMaps(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr std::array<int, 4> kMaps{10, 720, 2880, 10000};
    constexpr int kBatches = 31;
    constexpr int kFramesPerBatch = 64;
    std::array<double, kMaps.size()> frameMicros{}, heapBytes{};
    std::array<std::string, kMaps.size()> scenes;
    for (auto _ : state) {
        for (std::size_t run = 0; run < kMaps.size(); ++run) {
            LongStage stage;
            for (int i = 0; i < kMaps[run]; ++i) {
                stage.run->CreateMap();
                stage.app.Frame();
            }
            heapBytes[run] = static_cast<double>(mallinfo2().uordblks);
            scenes[run] = ChainTheSameDozen(stage);
            std::vector<double> batches;
            for (int batch = 0; batch < kBatches; ++batch) {
                const Clock::time_point start = Clock::now();
                stage.app.RunFrames(kFramesPerBatch);
                batches.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFramesPerBatch);
            }
            std::nth_element(batches.begin(), batches.begin() + kBatches / 2, batches.end());
            frameMicros[run] = batches[kBatches / 2];
        }
    }
    for (std::size_t run = 1; run < kMaps.size(); ++run) {
        if (scenes[run] != scenes.front()) {
            state.SkipWithError(("the scene after " + std::to_string(kMaps[run]) + " maps differs: " + scenes[run] +
                                 " against " + scenes.front())
                                    .c_str());
            return;
        }
    }
    for (std::size_t run = 0; run < kMaps.size(); ++run) {
        const std::string maps = std::to_string(kMaps[run]);
        state.counters["frame_us_" + maps] = frameMicros[run];
        state.counters["heap_MB_" + maps] = heapBytes[run] / (1 << 20);
    }
    state.counters["frame_ratio"] = frameMicros.back() / frameMicros.front();
    state.counters["heap_ratio"] = heapBytes.back() / heapBytes.front();
}
BENCHMARK(BM_FrameAfterReleasedMaps)->Iterations(1)->Unit(benchmark::kMillisecond);

// The pause panel's grid of the run's 25 stage buffs: made anew (arg 0, untimed teardown and the
// frame that frees the last grid) or refreshed over the icons of the last opening (arg 1).
void BM_BuffGrid(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    engine::Application app;
    auto* runObject = engine::GameObject::Create("GameManager");
    auto* run = runObject->AddComponent<GameManager>();
    run->runLoadout = runObject->AddComponent<RunLoadout>();
    app.RunFrames(1);
    for (int uid = 1; uid <= 25; ++uid) {
        auto buff = std::make_shared<StageBuffData>();
        buff->uid = uid;
        buff->effect = static_cast<BuffData::EFFECT>(uid);
        buff->name = "buff_name_" + std::to_string(uid);
        buff->iconName = "icon_buff_" + std::to_string(uid);
        buff->maxOverlap = 1;
        run->runLoadout->stageBuffDic[uid] = buff;
    }
    const bool refresh = state.range(0) == 1;
    StageBuffUI* grid = engine::GameObject::Create("StageBuffUI")->AddComponent<StageBuffUI>();
    if (refresh) grid->SetBuffIcon();
    for (auto _ : state) {
        if (!refresh) {
            state.PauseTiming();
            engine::GameObject::DestroyImmediate(grid->gameObject());
            // A destroyed object's memory goes at the end of a frame.
            app.RunFrames(1);
            grid = engine::GameObject::Create("StageBuffUI")->AddComponent<StageBuffUI>();
            state.ResumeTiming();
        }
        grid->SetBuffIcon();
        benchmark::DoNotOptimize(grid->buffIconList.data());
    }
    state.counters["icons"] = static_cast<double>(grid->buffIconList.size());
}
BENCHMARK(BM_BuffGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
