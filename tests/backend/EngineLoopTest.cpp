// The back end inside the engine's own frame loop: answers through the main-thread queue, time
// from the unscaled virtual clock.
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"

#include "engine/Application.h"

#include <gtest/gtest.h>

namespace {

TEST(BackendInTheEngineLoop, AnswersArriveInTheFrameLoopAndTheClockRunsWithIt) {
    engine::Application app;
    backend::EmbeddedBackend backend(":memory:");
    backend::EmbeddedClient client(backend);
    const backend::UtcMillis start = backend.Clock().Now();

    std::optional<std::string> playerId;
    client.LoginWithAndroidDeviceID({backend.Settings().titleId, "engine-device", true, {}},
                                    [&](const backend::LoginResult& r) { playerId = r.playerId; }, {});
    EXPECT_FALSE(playerId.has_value());
    app.Frame();
    ASSERT_TRUE(playerId.has_value());

    app.RunSeconds(3.0);
    std::optional<backend::UtcMillis> now;
    client.GetTime([&](const backend::ServerTimeResult& r) { now = r.time; }, {});
    app.Frame();
    ASSERT_TRUE(now.has_value());
    EXPECT_GE(*now - start, 3000);
    EXPECT_LT(*now - start, 3100);
}

}  // namespace
