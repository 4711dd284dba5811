// `runslash play --dungeon KIND` and `--infinite` on a new account, which has not unlocked the special
// dungeons nor infinite mode: the start is refused before any run, and the play stops short.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MainJobDungeon : public runtest::MainJobAccount {
protected:
    MainJobDungeon() : MainJobAccount("dungeon") {}
};

TEST_F(MainJobDungeon, ALockedModeIsRefusedBeforeAnyRun) {
    for (const char* kind : {"gold", "scroll", "daily", "infinite"}) {
        SCOPED_TRACE(kind);
        const bool infinite = std::string(kind) == "infinite";
        const runtest::MainJobRun run = PlayCopy(kind, infinite ? std::string("--infinite") : std::string("--dungeon ") + kind);
        EXPECT_EQ(run.exitCode, 1) << run.text;
        bool started = true;
        bool refused = false;
        bool ran = false;
        for (const auto& line : run.lines) {
            const std::string event = line.value("event", "");
            if (event == "stageStart") {
                started = line.at("started").get<bool>();
                if (infinite) {
                    EXPECT_TRUE(line.at("infinite").get<bool>());
                } else {
                    EXPECT_EQ(line.at("dungeon"), kind);
                }
            }
            if (event == "stop") refused = line.at("reason") == "playRefused" && line.at("message") == "locked";
            if (event == "mapChained") ran = true;
        }
        EXPECT_FALSE(started);
        EXPECT_TRUE(refused) << run.text;
        EXPECT_FALSE(ran);
    }
}

}  // namespace
