// The UI's frame costs on a lobby-sized screen: idle, with a label changing every frame (a timer),
// and a tap hit-tested through the whole tree.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

// Five panels of twenty rows, each row a button with three sprites and two labels: 600 widgets.
class LobbyScreen {
public:
    // The constructor returns only after three frames have run, so the first frames of the new
    // widgets fall outside the timed loops.
    LobbyScreen() {
        for (int p = 0; p < 5; ++p) {
            auto* panel = engine::GameObject::Create(fmt::format("Panel{}", p));
            panel->AddComponent<engine::UIPanel>()->SetDepth(p);
            for (int i = 0; i < 20; ++i) {
                auto* row = engine::GameObject::Create("Row", panel);
                // Columns stand 300 apart from x = -600 to 600 and rows 50 apart from y = -500 to
                // 450, so the 280 by 48 frames do not overlap; row 10 of panel 2 lands on (0, 0).
                row->transform().SetLocalPosition(
                    {static_cast<float>(p * 300 - 600), static_cast<float>(i * 50 - 500), 0});
                auto* frame = row->AddComponent<engine::UISprite>();
                frame->SetAtlas("UI");
                frame->SetDimensions(280, 48);
                row->AddComponent<engine::UIButton>();
                auto* body = engine::GameObject::Create("Body", row);
                for (int k = 0; k < 2; ++k) {
                    auto* s = engine::GameObject::Create("Icon", body)->AddComponent<engine::UISprite>();
                    s->SetAtlas("Icon");
                    s->SetDepth(k + 1);
                }
                auto* timer = engine::GameObject::Create("Timer", body)->AddComponent<engine::UILabel>();
                timer->SetDepth(3);
                timer->SetText("00:00:00");
                // Kept in build order: index p * 20 + i is row i of panel p.
                timers.push_back(timer);
                engine::GameObject::Create("Name", body)->AddComponent<engine::UILabel>()->SetText("Row");
            }
        }
        app.RunFrames(3);
    }
    // Built before the constructor body runs, so the application exists when the first object is
    // created.
    engine::Application app;
    std::vector<engine::UILabel*> timers;
};

void BM_UIIdleFrame(benchmark::State& state) {
    LobbyScreen screen;
    for (auto _ : state) screen.app.Frame();
}
BENCHMARK(BM_UIIdleFrame);

void BM_UIFrameWithALabelChanging(benchmark::State& state) {
    LobbyScreen screen;
    int64_t n = 0;
    for (auto _ : state) {
        // The 100 is the number of timers, 5 panels by 20 rows, and must follow it. With n = 237,
        // timers[37], which is row 17 of panel 1, changes from "137" to "237".
        screen.timers[static_cast<size_t>(n % 100)]->SetText(std::to_string(n));
        ++n;
        screen.app.Frame();
    }
}
BENCHMARK(BM_UIFrameWithALabelChanging);

void BM_UIRaycast(benchmark::State& state) {
    LobbyScreen screen;
    // Converted once, outside the loop, so that only the raycast is timed.
    const engine::Vector2 pixel = screen.app.ui().WorldToScreen({0, 0, 0});
    for (auto _ : state) benchmark::DoNotOptimize(screen.app.ui().Raycast(pixel));
}
BENCHMARK(BM_UIRaycast);

}  // namespace
