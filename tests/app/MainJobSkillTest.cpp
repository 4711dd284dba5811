// `runslash play --skill ITEM`: each main-skill book of the sample pack won by its coupon, put in
// its slot through the skill-book screen, and its skill the one the run's skill button fires (an
// account that has not opened its inventory yet is refused: MainJobWeaponTest).
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class MainJobSkill : public runtest::MainJobAccount {
protected:
    MainJobSkill() : MainJobAccount("skill") {}
};

TEST_F(MainJobSkill, EachMainSkillBookIsWonEquippedAndItsKindIsTheRunsSkill) {
    // The first stage's play reads the equipment tutorial, which opens the inventory.
    const runtest::MainJobRun past = Play(root / "account", "--stage 1");
    ASSERT_EQ(past.exitCode, 0) << past.text;
    struct Case {
        const char* book;
        const char* kind;
    };
    const Case cases[] = {{"skillmain1", "MAPATTACK"}, {"skillmain3", "FRONTATTACK"}, {"skillmain2", "CONTINUOUSSLASH"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book);
        const runtest::MainJobRun run = PlayCopy(c.book, std::string("--stage 2 --max-maps 3 --skill ") + c.book);
        EXPECT_TRUE(runtest::StoppedAtMapLimit(run)) << run.text;
        const auto coupons = run.Events("coupon");
        ASSERT_EQ(coupons.size(), 1u) << run.text;
        EXPECT_EQ(coupons[0].at("result"), "paid");
        const auto books = run.Events("skillBook");
        ASSERT_EQ(books.size(), 1u) << run.text;
        EXPECT_EQ(books[0].at("slot"), 1);
        EXPECT_EQ(books[0].at("book").at("skill"), c.kind);
        const auto starts = run.Events("stageStart");
        ASSERT_EQ(starts.size(), 1u) << run.text;
        EXPECT_EQ(starts[0].at("skillBook"), c.book);
        // The dash pick-up's dash reports as a skill of its own.
        std::set<std::string> kinds;
        for (const auto& use : run.Events("skillUse")) {
            if (use.at("kind") != "DASH") kinds.insert(use.at("kind").get<std::string>());
        }
        EXPECT_EQ(kinds, std::set<std::string>{c.kind}) << run.text;
    }
}

}  // namespace
