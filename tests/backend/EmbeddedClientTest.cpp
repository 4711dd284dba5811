/*
 * Checks when the client's answers reach the caller: a call runs nothing of the caller's code
 * before it returns, and its answer comes once, from the queue, when a frame drains it. That holds
 * even if the client that asked has been destroyed by then.
 */
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"

#include "engine/MainThreadQueue.h"

#include <gtest/gtest.h>

namespace {

using backend::Operation;

// One back end, one device and a frame loop the test drives.
class EmbeddedClientTest : public ::testing::Test {
protected:
    EmbeddedClientTest() : backend(":memory:"), client(backend, queue) {}

    void Frame(double seconds = 1.0 / 60.0) {
        time += seconds;
        queue.Drain(++frame, time);
    }

    void SignIn() {
        backend::LoginRequest r{backend.Settings().titleId, "device-1", true, {}};
        bool done = false;
        // No error callback is given, so a failed sign-in shows as done staying false.
        client.LoginWithAndroidDeviceID(r, [&](const auto&) { done = true; }, {});
        Frame();
        ASSERT_TRUE(done);
    }

    // The client is built from the two members before it, so it must stay declared after them.
    backend::EmbeddedBackend backend;
    engine::MainThreadQueue queue;
    backend::EmbeddedClient client;
    std::int64_t frame = 0;
    double time = 0;
};

TEST_F(EmbeddedClientTest, AnswersOnALaterFrameNeverInsideTheCall) {
    SignIn();
    int answers = 0;
    client.GetTime([&](const auto&) { ++answers; }, [&](const auto&) { ++answers; });
    EXPECT_EQ(answers, 0);
    Frame();
    EXPECT_EQ(answers, 1);
    Frame();
    EXPECT_EQ(answers, 1);
}

TEST_F(EmbeddedClientTest, AnAnswerOutlivesTheClientThatAsked) {
    int answers = 0;
    {
        backend::EmbeddedClient shortLived(backend, queue);
        shortLived.GetTime({}, [&](const auto& e) {
            EXPECT_EQ(e.error, static_cast<int>(backend::ErrorCode::NotAuthenticated));
            ++answers;
        });
    }
    Frame();
    EXPECT_EQ(answers, 1);
}

}  // namespace
