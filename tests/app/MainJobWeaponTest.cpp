// `runslash play --weapon ITEM`: each weapon scheme's sample sword taken up in the lobby before the
// run, through its coupon on an account that lacks it, then played to the stage's end; an account
// that has not opened its inventory yet cannot choose a weapon or a skill book.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class MainJobWeapon : public runtest::MainJobAccount {
protected:
    MainJobWeapon() : MainJobAccount("weapon") {}
};

// The same for a skill book (`--skill`), which the inventory's skill-book screen takes up.
TEST_F(MainJobWeapon, ANewAccountWhoseInventoryIsLockedIsRefusedBeforeAnyRun) {
    const std::pair<const char*, const char*> cases[] = {{"weapon", "--weapon sword4"}, {"book", "--skill skillmain1"}};
    for (const auto& [name, option] : cases) {
        SCOPED_TRACE(option);
        const runtest::MainJobRun run = PlayCopy(std::string("locked-") + name, std::string("--stage 3 ") + option);
        EXPECT_EQ(run.exitCode, 1) << run.text;
        const auto stops = run.Events("stop");
        ASSERT_EQ(stops.size(), 1u) << run.text;
        EXPECT_EQ(stops[0].at("reason"), "playRefused");
        EXPECT_EQ(stops[0].at("message"), "equipment locked");
        EXPECT_TRUE(run.Events("mapChained").empty());
        EXPECT_TRUE(run.Events("coupon").empty());
    }
}

// The swords of the combo schemes show their steps in their order (the earthquake sword's two blows
// are the first and the third step), chained beyond the first; the charging sword's steps are the
// charge levels its releases reached (0 a plain swing, 1 to 3 a rush), held and let go by the
// screen's automatic attack, and some are rushes.
TEST_F(MainJobWeapon, EachSchemesSwordIsWonByItsCouponEquippedAndPlayedToTheStagesEnd) {
    struct Case {
        const char* sword;
        const char* scheme;
        int stride;  // from one step to the next; 0: the steps are charge levels
    };
    const Case cases[] = {{"sword4", "evade", 1}, {"sword5", "charge", 0}, {"sword6", "bullet", 1}, {"sword7", "earthquake", 2}};
    // The first stage's play reads the equipment tutorial, which opens the inventory.
    const runtest::MainJobRun past = Play(root / "account", "--stage 1");
    ASSERT_EQ(past.exitCode, 0) << past.text;
    // A sword that stage dropped is owned already, and needs no coupon.
    std::set<std::string> dropped;
    for (const auto& end : past.Events("runEnd")) {
        for (const auto& item : end.at("drops").at("equipment")) dropped.insert(item.get<std::string>());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sword);
        const runtest::MainJobRun run = PlayCopy(c.sword, std::string("--stage 3 --weapon ") + c.sword);
        EXPECT_EQ(run.exitCode, 0) << run.text;
        const auto coupons = run.Events("coupon");
        ASSERT_EQ(coupons.size(), dropped.count(c.sword) != 0 ? 0u : 1u) << run.text;
        if (!coupons.empty()) {
            EXPECT_EQ(coupons[0].at("result"), "paid");
        }
        const auto equips = run.Events("equip");
        ASSERT_FALSE(equips.empty()) << run.text;
        EXPECT_EQ(equips[0].at("item").at("uid"), c.sword);
        const auto starts = run.Events("stageStart");
        ASSERT_EQ(starts.size(), 1u) << run.text;
        EXPECT_EQ(starts[0].at("stage"), 3);
        EXPECT_EQ(starts[0].at("weapon"), c.sword);
        EXPECT_EQ(run.Events("runEnd").size(), 1u) << run.text;
        EXPECT_TRUE(run.Events("stop").empty()) << run.text;
        std::vector<int> steps;
        for (const auto& line : run.Events("combo")) {
            EXPECT_EQ(line.at("scheme"), c.scheme);
            steps.push_back(line.at("step").get<int>());
        }
        ASSERT_FALSE(steps.empty()) << run.text;
        if (c.stride == 0) {
            for (const int level : steps) EXPECT_TRUE(level >= 0 && level <= 3) << level;
            EXPECT_NE(std::find_if(steps.begin(), steps.end(), [](int level) { return level >= 1; }), steps.end()) << "a rush";
            continue;
        }
        // Each step follows the one before it or starts the combo over.
        for (std::size_t i = 1; i < steps.size(); ++i) {
            EXPECT_TRUE(steps[i] == steps[i - 1] + c.stride || steps[i] == 1) << steps[i - 1] << " then " << steps[i];
        }
        EXPECT_NE(std::find(steps.begin(), steps.end(), 1 + c.stride), steps.end()) << "a step chained on the first";
    }
}

}  // namespace
