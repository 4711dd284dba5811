// The ladder the growth packages, the hunting pass and the stage pass share, over the sample tables
// and the sample lobby's profile: each ladder's open rule, its dot, the claim's checks in their
// order, and a claim through the lobby's grant recorded in the profile's pass record.
#include "shop/passes/PassLadder.h"

#include "events/AchievementData.h"
#include "lobby/GetItemPopup.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

// Drives the shared ladder type without any pass screen: the tests write progress straight into
// the signed-in player, build a ladder for one pass, and ask it which rows are open, claimable or
// locked. Level and purchases are read from the player at each question, while claimed marks sit
// in the ladder's own rungs, so a mark written to the profile shows only in a ladder built
// afterwards. The last test enters the lobby, because a granted claim needs it to pay out, and
// then checks that the mark reached both the rung and the profile.
class PassLadderTest : public lobbytest::SampleLobby {
protected:
    Player& player() { return *LoginManager::player; }
    void Kills(int count) {
        player().achievementDic.Set(static_cast<int>(AchievementData::ClearCondition::KILLENEMY), count);
    }
};

TEST_F(PassLadderTest, TheLaddersHoldTheirTablesRows) {
    EXPECT_EQ(PassLadder::Growth(1).rungs.size(), 6u);
    EXPECT_EQ(PassLadder::Growth(2).rungs.size(), 3u);
    EXPECT_EQ(PassLadder::Hunting().rungs.size(), 6u);
    for (int tab = 1; tab <= 3; ++tab) EXPECT_EQ(PassLadder::Stage(tab).rungs.size(), 10u) << tab;
    const PassLadder growth = PassLadder::Growth(2);
    EXPECT_EQ(growth.rungs[0].threshold, 3);
    // Three amounts, one for each of the three tracks of a row.
    EXPECT_EQ(growth.rungs[0].quantity, (std::array<int, 3>{3000, 30, 3}));
    // The ids must be pinned for each ladder and track, because the store sells by them: a shifted
    // id would charge for another pass.
    EXPECT_EQ(growth.Product(PassLadder::kCharged1), 2034);
    EXPECT_EQ(growth.Product(PassLadder::kCharged2), 2035);
    EXPECT_EQ(PassLadder::Hunting().Product(PassLadder::kCharged2), 2039);
    EXPECT_EQ(PassLadder::Stage(3).Product(PassLadder::kCharged1), 2036);
}

TEST_F(PassLadderTest, EachLadderOpensByItsOwnRule) {
    struct Case {
        const char* name;
        std::function<void()> progress;
        std::function<PassLadder()> ladder;
        int threshold;
        bool open;
    };
    // Returns a closure instead of changing the profile at once, because the whole table is built
    // before the loop runs and the last row's progress would otherwise stand for every case. The
    // numbers are captured by value since the outer call has returned by then.
    const auto at = [this](int level, int stage, int clear, int kills) {
        return [this, level, stage, clear, kills] {
            player().level = level;
            player().nowStage = stage;
            player().nowStageClear = clear;
            // A negative count removes the counter altogether, which is a different state from a
            // counter of 0: the hunting ladder has to answer closed when the entry is missing.
            if (kills >= 0) {
                Kills(kills);
            } else {
                player().achievementDic.Remove(static_cast<int>(AchievementData::ClearCondition::KILLENEMY));
            }
        };
    };
    const auto growth = [] { return PassLadder::Growth(1); };
    const auto hunting = [] { return PassLadder::Hunting(); };
    const auto stage = [] { return PassLadder::Stage(1); };
    // The boundaries differ by ladder. Growth opens at equality, so level 5 opens row 5. Hunting
    // needs one more than the row, so 50 kills leave row 50 closed and 51 open it. A stage row
    // needs a later current stage, with the last stage as the exception: stage 10 opens at 6
    // cleared maps, not at 5.
    const Case cases[] = {
        {"level below the row's", at(4, 1, 0, 0), growth, 5, false},
        {"level equal to the row's", at(5, 1, 0, 0), growth, 5, true},
        {"kills equal to the hunt", at(1, 1, 0, 50), hunting, 50, false},
        {"one kill more", at(1, 1, 0, 51), hunting, 50, true},
        {"no kill counter", at(1, 1, 0, -1), hunting, 50, false},
        {"a stage passed", at(1, 4, 0, 0), stage, 3, true},
        {"the current stage, its boss not beaten", at(1, 3, 5, 0), stage, 3, false},
        {"the last stage fully cleared", at(1, 10, 6, 0), stage, 10, true},
        {"the last stage one map short", at(1, 10, 5, 0), stage, 10, false},
        {"a stage ahead", at(1, 10, 6, 0), stage, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.progress();
        // Only the threshold is filled in, as the open rule depends on nothing else in the rung.
        PassLadder::Rung rung;
        rung.threshold = c.threshold;
        EXPECT_EQ(c.ladder().Open(rung), c.open);
    }
}

TEST_F(PassLadderTest, TheStageDotsOfTheFirstTabsCountOnlyStagesPassed) {
    player().nowStage = 10;
    player().nowStageClear = 6;
    // Every reward below stage 10 taken on the free track of tabs 1 and 3.
    for (const int tab : {1, 3}) {
        PassLadder ladder = PassLadder::Stage(tab);
        for (const PassLadder::Rung& rung : ladder.rungs) {
            // With the lower rows marked, the stage 10 row is the only one left that could light
            // either tab's dot.
            if (rung.threshold < 10) player().Pass(ladder.record).maps[0]->Set(rung.threshold, 1);
        }
    }
    // These ladders are built anew so that they pick up the marks just written to the profile.
    EXPECT_FALSE(PassLadder::Stage(1).RedDot()) << "stage 10 is cleared but not passed";
    EXPECT_TRUE(PassLadder::Stage(3).RedDot());
    EXPECT_TRUE(PassLadder::Stage(3).Claimable(PassLadder::Stage(3).rungs.back(), PassLadder::kFree));
    EXPECT_TRUE(PassLadder::Stage(1).Claimable(PassLadder::Stage(1).rungs.back(), PassLadder::kFree))
        << "yet its reward can be claimed";
}

TEST_F(PassLadderTest, AClaimChecksThePurchaseThenTheThresholdThenTheMark) {
    player().level = 1;
    PassLadder ladder = PassLadder::Growth(1);
    // A reference into the ladder, so the marks the loop writes are the ones `Check` and `Locked`
    // read.
    PassLadder::Rung& first = ladder.rungs[0];  // level 5
    struct Case {
        const char* name;
        int level;
        bool bought;
        bool claimed;
        int track;
        PassLadder::Claim answer;
    };
    // Rows failing two checks at once fix the order: reached and claimed but not bought still
    // answers NEED_BUY, not ALREADY. The free track has no purchase to check, so level 1 against
    // row 5 goes straight to NEED_THRESHOLD.
    const Case cases[] = {
        {"not bought, level short", 1, false, false, PassLadder::kCharged1, PassLadder::Claim::NEED_BUY},
        {"bought, level short", 1, true, false, PassLadder::kCharged1, PassLadder::Claim::NEED_THRESHOLD},
        {"free, level short", 1, false, false, PassLadder::kFree, PassLadder::Claim::NEED_THRESHOLD},
        {"not bought, reached, claimed", 5, false, true, PassLadder::kCharged2, PassLadder::Claim::NEED_BUY},
        {"reached, claimed", 5, true, true, PassLadder::kCharged1, PassLadder::Claim::ALREADY},
        {"reached, open", 5, true, false, PassLadder::kCharged1, PassLadder::Claim::OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player().level = c.level;
        player().buyGrowthPacakge1 = player().buyGrowthPacakge2 = c.bought;
        first.gain = {c.claimed, c.claimed, c.claimed};
        EXPECT_EQ(ladder.Check(first, c.track), c.answer);
        // A claimed reward is not locked: only a missing purchase or threshold locks it, so
        // ALREADY and OK both give false.
        EXPECT_EQ(ladder.Locked(first, c.track), c.answer == PassLadder::Claim::NEED_BUY || c.answer == PassLadder::Claim::NEED_THRESHOLD);
    }
}

TEST_F(PassLadderTest, AClaimGrantsThroughTheLobbyAndIsRecordedOnce) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    player().level = 6;
    PassLadder ladder = PassLadder::Growth(1);
    EXPECT_TRUE(ladder.RedDot());
    // The index of the last open row: level 6 reaches row 5 and no later one.
    EXPECT_EQ(ladder.OpenIndex(), 0);
    const int gold = player().gold;
    int claimed = 0;
    EXPECT_TRUE(ladder.GetReward(*lobby, ladder.rungs[0].uid, PassLadder::kFree, [&claimed] { ++claimed; }));
    app->RunFrames(2);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(player().gold, gold + 5000);
    EXPECT_TRUE(ladder.rungs[0].gain[0]);
    // The profile keys the mark by the row's threshold, 5, not by its index or uid.
    EXPECT_EQ(*player().getGrowthRewardDic1.Find(5), 1);
    EXPECT_TRUE(lobby->getItemPopup->IsOpen());
    EXPECT_FALSE(ladder.RedDot()) << "the bought tracks are not bought";
    EXPECT_FALSE(ladder.GetReward(*lobby, ladder.rungs[0].uid, PassLadder::kFree, {})) << "never twice";
    EXPECT_EQ(player().gold, gold + 5000);
    // A new ladder reads the claim from the profile; the saved text carries it.
    EXPECT_TRUE(PassLadder::Growth(1).rungs[0].gain[0]);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the rest of the text is left open.
    EXPECT_EQ(player().GetGrowthPackageInfoStringNewString().rfind("0/0/5_1", 0), 0u);
    // Buying a track opens the reached rows on it.
    ladder.SetBought(PassLadder::kCharged2);
    // The purchase is written to the profile, and the same ladder object sees it without being
    // rebuilt.
    EXPECT_TRUE(player().buyGrowthPacakge2);
    EXPECT_TRUE(ladder.RedDot());
    EXPECT_FALSE(ladder.Locked(ladder.rungs[0], PassLadder::kCharged2));
    EXPECT_TRUE(ladder.Locked(ladder.rungs[0], PassLadder::kCharged1));
}

}  // namespace
