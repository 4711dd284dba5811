// `runslash play --dungeon KIND` on a new account, which has not unlocked the special dungeons: the
// start is refused before any run, and the play stops short.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MainJobDungeon : public runtest::MainJobAccount {
protected:
    MainJobDungeon() : MainJobAccount("dungeon") {}
};

TEST_F(MainJobDungeon, ALockedDungeonIsRefusedBeforeAnyRun) {
    for (const char* kind : {"gold", "scroll", "daily"}) {
        SCOPED_TRACE(kind);
        const runtest::MainJobRun run = PlayCopy(kind, std::string("--dungeon ") + kind);
        EXPECT_EQ(run.exitCode, 1) << run.text;
        bool started = true;
        bool refused = false;
        bool ran = false;
        for (const auto& line : run.lines) {
            const std::string event = line.value("event", "");
            if (event == "stageStart") {
                started = line.at("started").get<bool>();
                EXPECT_EQ(line.at("dungeon"), kind);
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
