// `runslash play --skill ITEM`: each main-skill book of the sample pack won by its coupon, put in
// its slot through the skill-book screen, and its skill the one the run's skill button fires, or one
// that fires on its own (an account that has not opened its inventory yet is refused:
// MainJobWeaponTest); and a book the lobby's acts buy with the account's gold.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

class MainJobSkill : public runtest::MainJobAccount {
protected:
    MainJobSkill() : MainJobAccount("skill") {}

    // A use of the kind whose end came that many game seconds later.
    static bool SomeUseLasts(const runtest::MainJobRun& run, const std::string& kind, double seconds) {
        std::vector<double> uses;
        for (const auto& use : run.Events("skillUse")) {
            if (use.at("kind") == kind) uses.push_back(use.at("time").get<double>());
        }
        for (const auto& end : run.Events("skillEnd")) {
            if (end.at("kind") != kind) continue;
            const double at = end.at("time").get<double>();
            for (const double use : uses) {
                if (std::fabs(at - use - seconds) < 0.1) return true;
            }
        }
        return false;
    }
};

// The kinds the skill button fires; the timed ones end as long after each use as their row says
// (the slow time's seconds are real ones, at half the game's pace).
TEST_F(MainJobSkill, EachMainSkillBookIsWonEquippedAndItsKindIsTheRunsSkill) {
    // The first stage's play reads the equipment tutorial, which opens the inventory.
    const runtest::MainJobRun past = Play(root / "account", "--stage 1");
    ASSERT_EQ(past.exitCode, 0) << past.text;
    struct Case {
        const char* book;
        const char* kind;
        double lasts;  // game seconds from a use to its end; 0: not timed
    };
    const Case cases[] = {{"skillmain1", "MAPATTACK", 0},       {"skillmain3", "FRONTATTACK", 0}, {"skillmain2", "CONTINUOUSSLASH", 0},
                          {"skillmain4", "BARRIER", 0},         {"skillmain5", "ALLSLOW", 2},     {"skillmain6", "RUSH", 3},
                          {"skillmain7", "REINFORCE", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book);
        const runtest::MainJobRun run = PlayCopy(c.book, std::string("--stage 2 --max-maps 6 --skill ") + c.book);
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
        if (c.lasts == 0) continue;
        EXPECT_TRUE(SomeUseLasts(run, c.kind, c.lasts)) << run.text;
    }
}

// The automatic kinds fire on their own (their button hidden, never tapped) once skill points come:
// an account whose sub slot holds the book that pays points for attacks plays each; the sword
// aura's strike is a draw on each hit, so it is looked for over a few seeds.
TEST_F(MainJobSkill, EachAutomaticKindsBookFiresItsSkillOnItsOwnWhenPointsCome) {
    const runtest::MainJobRun past = Play(root / "account", "--stage 1");
    ASSERT_EQ(past.exitCode, 0) << past.text;
    const runtest::MainJobRun sub = PlayCopy("sub", "--stage 2 --max-maps 3 --skill skillsub1");
    ASSERT_EQ(sub.Events("skillBook").size(), 1u) << sub.text;
    struct Case {
        const char* book;
        const char* kind;
    };
    const Case cases[] = {{"skillmain8", "AUTOREINFORCEATTACK"}, {"skillmain9", "AUTOBUFFSHOP"}, {"skillmain10", "AUTOSWORDAURA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book);
        bool fired = false;
        for (const int seed : {3, 1, 2}) {
            const std::string copy = std::string(c.book) + "-" + std::to_string(seed);
            std::filesystem::copy(root / "sub", root / copy, std::filesystem::copy_options::recursive);
            const runtest::MainJobRun run = Play(root / copy, "--stage 3 --seed " + std::to_string(seed) + " --skill " + c.book);
            ASSERT_EQ(run.exitCode, 0) << run.text;
            const auto summary = run.Events("summary");
            ASSERT_EQ(summary.size(), 1u) << run.text;
            EXPECT_EQ(summary[0].at("skillTaps"), 0) << "the button is hidden";
            std::set<std::string> kinds;
            for (const auto& use : run.Events("skillUse")) {
                if (use.at("kind") != "DASH") kinds.insert(use.at("kind").get<std::string>());
            }
            if (kinds.empty()) continue;
            EXPECT_EQ(kinds, std::set<std::string>{c.kind}) << run.text;
            fired = true;
            break;
        }
        EXPECT_TRUE(fired);
    }
}

// A returning account's gold buys the cheapest main-skill book of the shop's skill-book list through
// the lobby's shop button, the list's tab and the book's cell, once the gold allows; the book joins
// the owned ones at the next sign-in, whose lobby acts put it in its slot, and the run after fires
// its kind in place of the continuous slash.
TEST_F(MainJobSkill, AReturningAccountBuysAMainSkillBookWithItsGoldAndLaterRunsFireItsKind) {
    const std::filesystem::path account = root / "account";
    nlohmann::json bought;
    int stage = 1;
    for (; stage <= 4 && bought.is_null(); ++stage) {
        SCOPED_TRACE(stage);
        const runtest::MainJobRun run = Play(account, "--stage " + std::to_string(stage));
        ASSERT_EQ(run.exitCode, 0) << run.text;
        std::vector<std::string> taps;
        for (const auto& tap : run.Events("tap")) {
            const std::string screen = tap.value("screen", "");
            if (screen == "shop" || (screen == "lobby" && tap.value("button", "") == "shop")) taps.push_back(screen + "/" + tap.value("button", ""));
        }
        const auto buys = run.Events("shopBuy");
        if (buys.empty()) {
            EXPECT_EQ(std::count(taps.begin(), taps.end(), "shop/book"), 0) << "no book is tapped that the gold does not pay";
            continue;
        }
        ASSERT_EQ(buys.size(), 1u) << run.text;
        bought = buys[0];
        EXPECT_EQ(taps, (std::vector<std::string>{"lobby/shop", "shop/skillBooks", "shop/book", "shop/close"})) << run.text;
    }
    ASSERT_FALSE(bought.is_null()) << "no play bought a book";
    EXPECT_EQ(bought.at("result"), "bought");
    EXPECT_EQ(bought.at("gold"), bought.at("price"));
    const std::string uid = bought.at("item");

    const runtest::MainJobRun equipped = Play(account, "--stage " + std::to_string(stage));
    ASSERT_EQ(equipped.exitCode, 0) << equipped.text;
    EXPECT_TRUE(equipped.Events("shopBuy").empty()) << "an account that owns a main-skill book buys none";
    const auto books = equipped.Events("skillBook");
    ASSERT_EQ(books.size(), 1u) << equipped.text;
    EXPECT_EQ(books[0].at("slot"), 1);
    EXPECT_EQ(books[0].at("book").at("uid"), uid);
    const std::string kind = books[0].at("book").at("skill");

    const runtest::MainJobRun next = Play(account, "--stage " + std::to_string(stage + 1) + " --max-maps 6");
    std::set<std::string> kinds;
    for (const auto& use : next.Events("skillUse")) {
        if (use.at("kind") != "DASH") kinds.insert(use.at("kind").get<std::string>());
    }
    EXPECT_EQ(kinds, std::set<std::string>{kind}) << next.text;
}

}  // namespace
