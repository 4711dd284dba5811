// Frame costs of the animation, audio and render steps with a run's worth of animated things.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenPosition.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

namespace {

// Gives the clips' events somewhere to land, so that the frames measured include dispatching them
// to a handler.
class Receiver : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The name has to match "function" in the clip's events below, and `n` receives their "int"
    // value.
    Receiver() { RegisterAnimationEvent("Step", [this](int n) { steps += n; }); }
    int64_t steps = 0;
};

// Turns the run into time per item and frame: the rate is iterations times items over the measured
// time, and kInvert flips it. For example, 1000 frames of 200 items in 0.02 s make 10,000,000 per
// second, shown as 100 ns.
void PerItem(benchmark::State& state, const char* name, int items) {
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * items,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AnimatorsWithEventsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Application app;
    // The clip loops, so its two events keep firing however many frames are run: two steps per
    // animator in every 0.5 s of play.
    app.animation().library().LoadDocument("bench", R"({
        "clips": {"bench/Run": {"length": 0.5, "loop": true, "events": [
            {"time": 0.1, "function": "Step", "int": 1}, {"time": 0.3, "function": "Step", "int": 1}]}},
        "controllers": {"bench/Runner": {"states": [{"name": "Run", "clip": "bench/Run"}]}}})");
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = engine::GameObject::Create("runner");
        o->AddComponent<Receiver>();
        o->AddComponent<engine::Animator>()->SetController("bench/Runner");
    }
    // An untimed frame first, so that work done only once for new objects stays out of the
    // measurement.
    app.Frame();
    for (auto _ : state) app.Frame();
    PerItem(state, "per_animator", count);
}
BENCHMARK(BM_AnimatorsWithEventsFrame)->Arg(200);

void BM_PingPongTweensFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Application app;
    for (int i = 0; i < count; ++i) {
        auto* t = engine::GameObject::Create("blink")->AddComponent<engine::TweenPosition>();
        t->to = {1, 1, 0};
        // Going back and forth keeps the tweens moving; one that played once would finish and
        // leave idle frames to be timed.
        t->style = engine::Tweener::Style::PING_PONG;
    }
    app.Frame();
    for (auto _ : state) app.Frame();
    PerItem(state, "per_tween", count);
}
BENCHMARK(BM_PingPongTweensFrame)->Arg(200);

void BM_VisibilityFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Application app;
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->orthographicSize = 5.4f;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = engine::GameObject::Create("block");
        // Rows of 60 blocks, one unit apart: block 125 stands at x = 5 - 30 = -25 and y = 2 - 3 =
        // -1. The 300 blocks fill five rows, far wider than they are high, so that the view holds
        // some columns and misses others.
        o->transform().SetLocalPosition({static_cast<float>(i % 60) - 30, static_cast<float>(i / 60) - 3, 0});
        o->AddComponent<engine::SpriteRenderer>()->size = {1, 1};
    }
    app.Frame();
    for (auto _ : state) app.Frame();
    PerItem(state, "per_renderer", count);
}
BENCHMARK(BM_VisibilityFrame)->Arg(300);

void BM_AudioPoolFrame(benchmark::State& state) {
    engine::Application app;
    app.audio().clips().LoadDocument("bench", R"({"sounds": {"bench/loop": {"length": 1.0}}})");
    const engine::AudioClip* clip = app.audio().clips().Find("bench/loop");
    for (int i = 0; i < 40; ++i) {
        auto* s = engine::GameObject::Create("Audio")->AddComponent<engine::AudioSource>();
        s->clip = clip;
        // Without looping, the one-second clip would run out and later frames would time silent
        // sources.
        s->loop = true;
        s->Play();
    }
    for (auto _ : state) app.Frame();
}
BENCHMARK(BM_AudioPoolFrame);

}  // namespace
