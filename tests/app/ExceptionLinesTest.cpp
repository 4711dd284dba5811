// The driver's `exception` lines: every exception the engine catches, at each of its boundaries,
// with the engine's log switched off as the start scene switches it.
#include "app/ExceptionLines.h"

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Routine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Raises faults from a component update, a coroutine and work posted to the main-thread queue,
// then checks the JSON lines that ExceptionLines hands to its callback. The first test keeps the
// listener alive while the frames run and compares what it collected; the second destroys it
// before the fault.
class Faulty : public engine::Component {
public:
    bool throwOnUpdate = false;
    void Update() override {
        if (throwOnUpdate) {
            // Cleared before the throw, so running three frames yields one update fault instead of
            // three.
            throwOnUpdate = false;
            throw std::runtime_error("update fault");
        }
    }
    engine::Routine Throws() {
        // The wait comes first so that the throw happens when the routine is resumed, not while it
        // is being started.
        co_await engine::NextFrame();
        throw std::runtime_error("routine fault");
    }
};

TEST(ExceptionLines, EveryBoundaryIsShownAndCountedWithTheLogOff) {
    engine::Log::SetEnabled(false);
    std::vector<nlohmann::json> lines;
    {
        engine::Application app;
        const ExceptionLines exceptions([&lines](const nlohmann::json& line) { lines.push_back(line); });
        auto* faulty = engine::GameObject::Create("faulty")->AddComponent<Faulty>();
        app.Frame();
        ASSERT_TRUE(lines.empty());

        engine::MainThreadQueue::Main().Post([] { throw std::runtime_error("queue fault"); });
        // An int has no what() to read, so this one is expected as "unknown exception".
        engine::MainThreadQueue::Main().Post([] { throw 42; });
        faulty->throwOnUpdate = true;
        faulty->StartCoroutine(faulty->Throws());
        app.RunFrames(3);
        // One update fault, one routine fault and two queue faults make 4.
        EXPECT_EQ(exceptions.Count(), 4);
    }
    engine::Log::SetEnabled(true);
    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& line : lines) {
        EXPECT_EQ(line.at("event"), "exception");
        seen.emplace_back(line.at("where"), line.at("message"));
    }
    // Sorted so that the comparison does not depend on which boundary runs first within a frame.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"component callback", "update fault"},
                                                                        {"main-thread queue", "queue fault"},
                                                                        {"main-thread queue", "unknown exception"},
                                                                        {"routine", "routine fault"}}));
}

TEST(ExceptionLines, NothingIsShownOnceTheyAreGone) {
    std::vector<nlohmann::json> lines;
    engine::Application app;
    { const ExceptionLines exceptions([&lines](const nlohmann::json& line) { lines.push_back(line); }); }
    // Posted while the application still lives, so the fault is raised with no listener left to
    // report it.
    engine::MainThreadQueue::Main().Post([] { throw std::runtime_error("late fault"); });
    app.Frame();
    EXPECT_TRUE(lines.empty());
}

}  // namespace
