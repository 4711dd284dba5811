// `runslash play --trace` on chapter stage 1 of the sample pack: a line for each animation state
// the character shows, each hit it takes and each reward stop, without changing the run.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::set<std::string> kTraceEvents{"stateChange", "hitTaken", "rewardStop"};

class MainJobTrace : public runtest::MainJobAccount {
protected:
    MainJobTrace() : MainJobAccount("trace") {}

    // Stage 1 on seed 5 in a fresh copy of the account's folder.
    runtest::MainJobRun PlayStageOne(const std::string& copy, bool trace) {
        return PlayCopy(copy, std::string("--stage 1 --seed 5") + (trace ? " --trace" : ""));
    }

    static std::vector<std::string> Events(const runtest::MainJobRun& run, bool trace) {
        std::vector<std::string> lines;
        for (const auto& line : run.lines) {
            if (kTraceEvents.count(line.value("event", "")) == (trace ? 1u : 0u)) lines.push_back(line.dump());
        }
        return lines;
    }
};

TEST_F(MainJobTrace, TraceLinesComeOnTopOfTheSameRunAndRepeatWithTheSeed) {
    const runtest::MainJobRun plain = PlayStageOne("plain", false);
    const runtest::MainJobRun traced = PlayStageOne("traced", true);
    const runtest::MainJobRun again = PlayStageOne("again", true);
    ASSERT_EQ(plain.exitCode, 0) << plain.text;
    ASSERT_EQ(traced.exitCode, 0) << traced.text;
    EXPECT_TRUE(Events(plain, true).empty()) << "no trace lines without the option";
    EXPECT_EQ(Events(traced, false), Events(plain, false)) << "the other lines are as without the option";
    EXPECT_FALSE(Events(traced, true).empty());
    EXPECT_EQ(traced.text, again.text) << "the same seed gives the same lines";
}

TEST_F(MainJobTrace, StageOneShowsItsJumpsItsStopsAndPaysAsTheNoBossStageItIs) {
    const runtest::MainJobRun traced = PlayStageOne("traced", true);
    ASSERT_EQ(traced.exitCode, 0) << traced.text;
    std::vector<std::string> states;
    int stops = 0;
    int opened = 0;
    int stopDeals = 0;
    int deals = 0;
    int picks = 0;
    bool dealDue = false;
    const nlohmann::json* end = nullptr;
    std::multiset<std::string> spawned;
    int kills = 0;
    for (const auto& line : traced.lines) {
        const std::string event = line.value("event", "");
        if (event == "spawn") spawned.insert(line.at("uid").get<std::string>());
        if (event == "kill") {
            ++kills;
            const std::string uid = line.at("uid").get<std::string>();
            EXPECT_GT(spawned.count(uid), 0u) << uid << " killed before it spawned";
            EXPECT_TRUE(line.at("drops").contains("coins")) << line.dump();
        }
        if (event == "stateChange") states.push_back(line.at("state").get<std::string>());
        if (event == "rewardStop") {
            ++stops;
            EXPECT_EQ(line.at("map"), "900");
            EXPECT_FALSE(dealDue) << "the last opened shop dealt before the next stop";
            dealDue = line.at("shopOpened") == true;
            opened += dealDue ? 1 : 0;
        }
        if (event == "buffDeal") {
            ++deals;
            // The opening shop deals before the first stop; after it, only an opened stop's shop.
            if (stops > 0) {
                EXPECT_TRUE(dealDue) << line.dump();
                ++stopDeals;
            }
            dealDue = false;
        }
        if (event == "tap" && line.value("screen", "") == "buffShop" && line.value("button", "").rfind("offer", 0) == 0) ++picks;
        if (event == "runEnd") end = &line;
    }
    // A jump shows its rise (the sword's first jump is its rising attack), then an attack of the
    // auto attack, the air jump's forward attack, a guard tapped at a strike coming in, or its fall,
    // and its fall before the run goes on; one that comes down on an enemy runs on from its back.
    int jumps = 0;
    int falls = 0;
    const auto attack = [](const std::string& state) { return state.rfind("Attack", 0) == 0; };
    for (size_t i = 0; i + 1 < states.size(); ++i) {
        if (states[i] != "Jump" && states[i] != "JumpUpperAttack") continue;
        ++jumps;
        for (size_t k = i + 1; k < states.size() && states[k] != "Run"; ++k) {
            if (states[k] == "JumpDown") {
                ++falls;
                break;
            }
        }
        EXPECT_TRUE(states[i + 1] == "JumpDown" || attack(states[i + 1]) || states[i + 1] == "JumpFrontAttack" ||
                    states[i + 1] == "Guard" || states[i + 1] == "Run")
            << states[i + 1] << " at " << i;
    }
    EXPECT_GT(jumps, 3);
    EXPECT_GT(falls, 0);
    EXPECT_EQ(stops, 5) << "one stop after each of the stage's five maps";
    // The orbs of the stage's kills buy a level before one of the later stops, whose shop opens,
    // deals and takes the driver's pick; the run goes on to the next stops.
    EXPECT_GT(opened, 0);
    EXPECT_LT(opened, stops) << "the first stops come before a level is made";
    EXPECT_EQ(stopDeals, opened);
    EXPECT_EQ(picks, deals) << "each deal, the opening shop's too, gets its pick";
    // The auto attack swings the combo at the enemies in reach and kills most of the stage's
    // enemies; some fall or pass under a jump.
    EXPECT_GT(kills * 2, static_cast<int>(spawned.size())) << kills << " of " << spawned.size();
    ASSERT_NE(end, nullptr) << traced.text;
    EXPECT_EQ(end->at("win"), true);
    EXPECT_EQ(end->at("exp"), 160);
    EXPECT_FLOAT_EQ(end->at("mapProgress").get<float>(), 5.0f / 6.0f) << "five maps of six slots, no boss";
}

}  // namespace
