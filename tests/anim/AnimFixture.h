#pragma once
#include "tests/engine/EngineFixture.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/content/Content.h"

#include <string>
#include <vector>

namespace animtest {

// An engine test with animation content of its own.
class AnimTest : public enginetest::EngineTest {
protected:
    engine::AnimationLibrary& Library() { return app.animation().library(); }
    void Load(const std::string& json) { ASSERT_TRUE(Library().LoadDocument("test", json)) << json; }
    // Frames of the default 60 per second.
    void RunFrames(int n) { app.RunFrames(n); }
    int CountLog(engine::LogType type, const std::string& part) const {
        int n = 0;
        for (const auto& l : logs) n += l.type == type && l.text.find(part) != std::string::npos;
        return n;
    }
};

// Notes every clip event it is given under the names it registers, as "Name(arg)@frame".
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
public:
    explicit EventLog(std::vector<std::string> names) {
        for (const std::string& n : names) {
            RegisterAnimationEvent(n, [this, n](int arg) {
                seen.push_back(n + "(" + std::to_string(arg) + ")");
            });
        }
    }
    void On(const std::string& function, std::function<void(int)> handler) {
        RegisterAnimationEvent(function, std::move(handler));
    }
    std::vector<std::string> seen;
};

}  // namespace animtest
