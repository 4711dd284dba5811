/*
 * Gives online tests an engine, an embedded back end and a client joined together, plus a record
 * of the log. Tests derive from it, sign in if they need an account, run the application so that
 * answers arrive, and then search the kept lines.
 */
#pragma once
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/devices/Devices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace onlinetest {

// A fresh engine, an in-memory back end and one signed-in device, with every log line kept.
class OnlineTest : public ::testing::Test {
protected:
    // The log handler writes into this object, so the destructor removes it before the members are
    // destroyed.
    OnlineTest() : backend(":memory:"), client(backend) {
        engine::Devices::Main().Reset();
        engine::Log::SetEnabled(true);
        logHandler = engine::Log::AddHandler([this](std::string_view m, std::string_view, engine::LogType t) {
            logs.push_back({t, std::string(m)});
        });
    }
    ~OnlineTest() override { engine::Log::RemoveHandler(logHandler); }

    void SignIn(const std::string& deviceId = "device-1") {
        backend::LoginRequest request{backend.Settings().titleId, deviceId, true, {}};
        bool done = false;
        client.LoginWithAndroidDeviceID(request, [&](const auto&) { done = true; }, {});
        // Answers arrive while the application runs. A refused sign-in never sets done and fails
        // after one second; that failure leaves this helper but does not by itself stop the
        // calling test.
        app.RunUntil([&] { return done; }, 1.0);
        ASSERT_TRUE(done);
    }

    // Sets the back end's clock to a universal time.
    void SetServerUtc(engine::DateTime utc) {
        // The back end's clock counts milliseconds from the start of 1970: one second past that
        // moment is set as 1000.
        const int64_t epoch = engine::DateTime::Of(1970, 1, 1).Ticks();
        backend.Clock().SetNow((utc.Ticks() - epoch) / engine::TimeSpan::kTicksPerMillisecond);
    }

    int CountLogsContaining(const std::string& text) const {
        int n = 0;
        // Counts lines, not occurrences: a line holding the text twice adds 1.
        for (const auto& l : logs) n += l.text.find(text) != std::string::npos;
        return n;
    }

    struct Line {
        engine::LogType type;
        std::string text;
    };
    std::vector<Line> logs;
    int logHandler = 0;
    engine::Application app;
    backend::EmbeddedBackend backend;
    // Declared after the back end it refers to, so it is built later and destroyed earlier.
    backend::EmbeddedClient client;
};

}  // namespace onlinetest
