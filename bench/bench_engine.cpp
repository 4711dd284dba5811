// The engine core's frame costs: an empty scene, a thousand updating objects and resumed routines.
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kObjects = 1000;

// An application with the "Start" scene loaded and nothing in it.
class EmptyScene {
public:
    EmptyScene() {
        engine::SceneManager::Register("Start", [] {});
        engine::SceneManager::LoadScene("Start");
        app.Frame();
    }
    engine::Application app;
};

class Mover : public engine::Component {
public:
    void Update() override { transform().Translate({0.01f, 0, 0}); }
};

class Waiter : public engine::Component {
public:
    void Start() override { StartCoroutine(Loop()); }
    engine::Routine Loop() {
        for (;;) {
            ++resumes;
            co_await engine::NextFrame();
        }
    }
    int64_t resumes = 0;
};

// Time per item of work: frames times items, inverted into seconds per item.
void PerItem(benchmark::State& state, const char* name, int items) {
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * items,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EmptySceneFrame(benchmark::State& state) {
    EmptyScene scene;
    for (auto _ : state) scene.app.Frame();
}
BENCHMARK(BM_EmptySceneFrame);

void BM_ThousandObjectsUpdateFrame(benchmark::State& state) {
    EmptyScene scene;
    for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("mover")->AddComponent<Mover>();
    scene.app.Frame();  // Start runs once, outside the measurement
    for (auto _ : state) scene.app.Frame();
    PerItem(state, "per_update", kObjects);
}
BENCHMARK(BM_ThousandObjectsUpdateFrame);

// A frame of a thousand routines each waiting one frame; per_resume includes a thousandth of the
// frame's own cost.
void BM_ResumeWaitingRoutine(benchmark::State& state) {
    EmptyScene scene;
    std::vector<Waiter*> waiters;
    for (int i = 0; i < kObjects; ++i) waiters.push_back(engine::GameObject::Create("waiter")->AddComponent<Waiter>());
    scene.app.Frame();
    const int64_t before = waiters.front()->resumes;
    for (auto _ : state) scene.app.Frame();
    if (waiters.front()->resumes - before != static_cast<int64_t>(state.iterations())) {
        state.SkipWithError("a routine did not resume once a frame");
    }
    PerItem(state, "per_resume", kObjects);
}
BENCHMARK(BM_ResumeWaitingRoutine);

}  // namespace
