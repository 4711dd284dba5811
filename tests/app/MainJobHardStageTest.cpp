// `runslash play --hard-stage 1` on a new account: every ordinary map of the hard stage brings its
// piercing flyer as it joins the run, the flyer's card opens once and the driver closes it, and the
// run ends; the same seed gives the same lines.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kPiercer = "203";

// Ordinary maps are numbered 200 to 699; start, end, reward and boss maps lie outside.
bool Ordinary(const std::string& map) {
    const int number = std::atoi(map.c_str());
    return number >= 200 && number < 700;
}

class MainJobHardStage : public runtest::MainJobAccount {
protected:
    MainJobHardStage() : MainJobAccount("hard") {}

    runtest::MainJobRun PlayHardStageOne(const std::string& copy) { return PlayCopy(copy, "--hard-stage 1 --seed 5"); }
};

TEST_F(MainJobHardStage, EveryOrdinaryMapBringsAPiercerWhoseCardOpensOnce) {
    const runtest::MainJobRun first = PlayHardStageOne("first");
    const runtest::MainJobRun again = PlayHardStageOne("again");
    ASSERT_EQ(first.exitCode, 0) << first.text;
    EXPECT_EQ(first.text, again.text) << "the same seed gives the same lines";
    int ordinaryMaps = 0;
    int piercers = 0;
    int cards = 0;
    bool cardOpen = false;
    bool hard = false;
    bool ended = false;
    double piercerTime = -1;
    for (const auto& line : first.lines) {
        const std::string event = line.value("event", "");
        if (event == "stageStart") hard = line.value("hard", false);
        if (event == "spawn" && line.at("uid") == kPiercer) {
            ++piercers;
            piercerTime = line.at("time").get<double>();
        }
        if (event == "mapChained" && Ordinary(line.at("map").get<std::string>())) {
            ++ordinaryMaps;
            EXPECT_DOUBLE_EQ(piercerTime, line.at("time").get<double>()) << line.dump() << ": its piercer came with it";
        }
        if (event == "firstAppearance" && line.at("uid") == kPiercer) {
            ++cards;
            cardOpen = true;
        }
        if (event == "tap" && line.value("screen", "") == "newInfo") cardOpen = false;
        if (event == "runEnd") ended = true;
    }
    EXPECT_TRUE(hard);
    EXPECT_GT(ordinaryMaps, 1);
    EXPECT_EQ(piercers, ordinaryMaps);
    EXPECT_EQ(cards, 1);
    EXPECT_FALSE(cardOpen) << "the driver closed the piercer's card";
    EXPECT_TRUE(ended) << first.text;
}

}  // namespace
