// `runslash play --weapon ITEM`: each weapon scheme's sample sword taken up in the lobby before the
// run, through its coupon on an account that lacks it, then played to the stage's end; an account
// that has not opened its inventory yet cannot choose a weapon or a skill book.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <algorithm>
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
// are the first and the third step), chained beyond the first; the charging sword has no combo steps
// (it attacks on the attack button's release, which the screen's automatic attack, with its jump
// button in that button's place, never gives).
TEST_F(MainJobWeapon, EachSchemesSwordIsWonByItsCouponEquippedAndPlayedToTheStagesEnd) {
    struct Case {
        const char* sword;
        const char* scheme;  // null: no combo steps
        int stride;          // from one step to the next
    };
    const Case cases[] = {{"sword4", "evade", 1}, {"sword5", nullptr, 0}, {"sword6", "bullet", 1}, {"sword7", "earthquake", 2}};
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
        const auto combo = run.Events("combo");
        if (c.scheme == nullptr) continue;
        // Each step follows the one before it or starts the combo over.
        std::vector<int> steps;
        for (const auto& line : combo) {
            EXPECT_EQ(line.at("scheme"), c.scheme);
            const int step = line.at("step").get<int>();
            if (!steps.empty()) {
                EXPECT_TRUE(step == steps.back() + c.stride || step == 1) << steps.back() << " then " << step;
            }
            steps.push_back(step);
        }
        EXPECT_NE(std::find(steps.begin(), steps.end(), 1 + c.stride), steps.end()) << "a step chained on the first";
    }
}

}  // namespace
