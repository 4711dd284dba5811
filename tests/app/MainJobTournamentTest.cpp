// `runslash play --tournament` on a new account, which has not unlocked tournaments: refused at the
// sign-in, before any run, as the locked modes are.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

namespace {

class MainJobTournament : public runtest::MainJobAccount {
protected:
    MainJobTournament() : MainJobAccount("tournament") {}
};

TEST_F(MainJobTournament, ALockedTournamentIsRefusedBeforeAnyRun) {
    const runtest::MainJobRun run = PlayCopy("locked", "--tournament");
    EXPECT_EQ(run.exitCode, 1) << run.text;
    bool refused = false;
    bool ran = false;
    bool started = true;
    for (const auto& line : run.lines) {
        const std::string event = line.value("event", "");
        if (event == "stageStart") {
            started = line.at("started").get<bool>();
            EXPECT_TRUE(line.at("tournament").get<bool>());
        }
        if (event == "stop") refused = line.at("reason") == "playRefused" && line.at("message") == "locked";
        if (event == "mapChained") ran = true;
    }
    EXPECT_FALSE(started);
    EXPECT_TRUE(refused) << run.text;
    EXPECT_FALSE(ran);
}

TEST(MainJobTournamentOptions, TheTournamentIsNotPlayedWithAStageOrAHardStage) {
    for (const char* other : {"--stage 1", "--hard-stage 1"}) {
        SCOPED_TRACE(other);
        const runtest::MainJobRun run =
            runtest::RunMainJob(std::string("play --tournament ") + other + " --data-dir /nonexistent-runslash");
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.lines.empty());
    }
}

}  // namespace
