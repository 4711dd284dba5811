// `runslash play --weapon ITEM`: each weapon scheme's sample sword taken up in the lobby before the
// run, through its coupon on an account that lacks it, then played to the stage's end; an account
// that has not opened its inventory yet cannot choose a weapon or a skill book.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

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

TEST_F(MainJobWeapon, EachSchemesSwordIsWonByItsCouponEquippedAndPlayedToTheStagesEnd) {
    // The first stage's play reads the equipment tutorial, which opens the inventory.
    const runtest::MainJobRun past = Play(root / "account", "--stage 1");
    ASSERT_EQ(past.exitCode, 0) << past.text;
    // A sword that stage dropped is owned already, and needs no coupon.
    std::set<std::string> dropped;
    for (const auto& end : past.Events("runEnd")) {
        for (const auto& item : end.at("drops").at("equipment")) dropped.insert(item.get<std::string>());
    }
    for (const char* sword : {"sword4", "sword5", "sword6", "sword7"}) {
        SCOPED_TRACE(sword);
        const runtest::MainJobRun run = PlayCopy(sword, std::string("--stage 3 --weapon ") + sword);
        EXPECT_EQ(run.exitCode, 0) << run.text;
        const auto coupons = run.Events("coupon");
        ASSERT_EQ(coupons.size(), dropped.count(sword) != 0 ? 0u : 1u) << run.text;
        if (!coupons.empty()) {
            EXPECT_EQ(coupons[0].at("result"), "paid");
        }
        const auto equips = run.Events("equip");
        ASSERT_FALSE(equips.empty()) << run.text;
        EXPECT_EQ(equips[0].at("item").at("uid"), sword);
        const auto starts = run.Events("stageStart");
        ASSERT_EQ(starts.size(), 1u) << run.text;
        EXPECT_EQ(starts[0].at("stage"), 3);
        EXPECT_EQ(starts[0].at("weapon"), sword);
        EXPECT_EQ(run.Events("runEnd").size(), 1u) << run.text;
        EXPECT_TRUE(run.Events("stop").empty()) << run.text;
    }
}

}  // namespace
