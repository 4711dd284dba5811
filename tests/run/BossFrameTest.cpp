// The fight every boss runs: the pattern record, the idle loop's timing and hold, hits after the
// run's end, and what a death does, shown on the sample goblin in the sample Game scene.
#include "BossArena.h"

#include "bosses/BossFrame.h"
#include "bosses/GoblinBossObj.h"
#include "character/CharacterObject.h"
#include "engine/Random.h"
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using runtest::BossArena;

// Each RecordRule call may take several draws, so the loop runs until the draws are used up rather
// than once per expected pick. From the record {2, 2}, one call reads 2, 2 and 1, turns both 2s
// down and returns 1, so three draws give one pick.
TEST(BossRecordRule, NoPatternRunsThreeTimesInARowAndNothingElseIsBarred) {
    struct Case {
        const char* name;
        std::vector<int> record;
        std::vector<int> draws;
        std::vector<int> picked;
    };
    const Case cases[] = {
        {"the first two draws are free", {}, {1, 1}, {1, 1}},
        {"after two equal the third is drawn again until it differs", {2, 2}, {2, 2, 1}, {1}},
        {"two equal, two others, two equal again", {}, {1, 1, 2, 2, 1, 1}, {1, 1, 2, 2, 1, 1}},
        {"after two different either may follow", {1, 2}, {2}, {2}},
        {"three patterns: a third equal one is skipped", {3, 3}, {3, 3, 3, 2}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> record = c.record;
        std::size_t next = 0;
        // Past the end of the list the draw gives -1, which equals no pattern in the table. A rule
        // that redraws too often therefore ends with -1 among its picks and fails the comparison,
        // instead of looping for ever.
        const auto draw = [&] { return next < c.draws.size() ? c.draws[next++] : -1; };
        std::vector<int> picked;
        while (next < c.draws.size()) picked.push_back(BossFrame::RecordRule(record, draw));
        EXPECT_EQ(picked, c.picked);
        EXPECT_LE(record.size(), 2u) << "only the last two are kept";
    }
}

// The set must match exactly, so a number that should not come up fails the case just as a missing
// one does. With {0, 0, 5} and a total of 10, draws within the weights land on 3 and those beyond
// their sum of 5 give 1.
TEST(BossRecordRule, WeightedDrawsWalkTheWeightsAndFallBackToTheFirst) {
    struct Case {
        const char* name;
        std::vector<int> weights;
        int total;
        std::set<int> seen;
    };
    const Case cases[] = {
        {"one weight holds the whole span", {0, 10, 0}, 10, {2}},
        {"a total past the weights falls back to 1", {0, 0, 5}, 10, {1, 3}},
        {"a total below 1 is 1", {5, 5}, 0, {1}},
        {"even weights reach both", {5, 5}, 10, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding inside the loop gives each case the same random sequence whatever cases stand
        // before it, so adding or reordering rows cannot change a result.
        engine::Random::Global().Seed(7);
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(BossFrame::WeightedDraw(c.weights, c.total));
        EXPECT_EQ(seen, c.seen);
    }
}

class BossFrameFight : public BossArena {
protected:
    GoblinBossObj* Goblin(float standby, bool midBoss = false) {
        return Bring<GoblinBossObj>("301", midBoss, [standby](GoblinBossObj& g) { g.standbyTime = standby; });
    }
    // From the end of the entrance to the first pattern drawn.
    float FirstIdle(GoblinBossObj& goblin) {
        // These are EXPECTs because an ASSERT returns without a value and cannot stand in a
        // function returning float. When no pattern comes, the -1 below fails the caller's lower
        // bound.
        EXPECT_TRUE(RunUntil([&] { return goblin.bossAppear; }, 5)) << "the entrance ends";
        const float idleFrom = goblin.frame.lastPatternTime;
        EXPECT_TRUE(RunUntil([&] { return Count("pattern") > 0; }, 5));
        return Count("pattern") > 0 ? Last("pattern")->time - idleFrom : -1;
    }
};

TEST_F(BossFrameFight, TheNextPatternStartsAtTheFirstPollAfterTheStandbyTime) {
    struct Case {
        const char* name;
        float standby;
        float from;
    };
    // The goblin's row: a standby of at most 0 idles 1 s.
    const Case cases[] = {{"1.5 s", 1.5f, 1.5f}, {"0.3 s", 0.3f, 0.3f}, {"0 is taken as 1 s", 0, 1}, {"-2 likewise", -2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count and the last time are read from this list. With the previous goblin's pattern
        // still in it, the wait for a first pattern would end at once and measure from the wrong
        // act.
        acts.clear();
        GoblinBossObj* goblin = Goblin(c.standby);
        ASSERT_NE(goblin, nullptr);
        const float idle = FirstIdle(*goblin);
        EXPECT_GT(idle, c.from);
        // The upper bound leaves 0.1 s for the poll and two fixed steps for rounding to steps: a
        // standby of 1.5 s must draw later than 1.5 s and by 1.6 s plus the two steps.
        EXPECT_LE(idle, c.from + 0.1f + 2 * engine::Time::fixedDeltaTime());
        engine::GameObject::DestroyImmediate(goblin->gameObject());
    }
}

TEST_F(BossFrameFight, TheBossIdlesWhileTheCharacterWaitsForRevivalAndGoesOnAfter) {
    GoblinBossObj* goblin = Goblin(0.5f);
    ASSERT_NE(goblin, nullptr);
    ASSERT_TRUE(RunUntil([&] { return goblin->bossAppear; }, 5));
    goblin->BossStop();
    // Three seconds is well past the 0.5 s standby, so a count of 0 can only come from the hold
    // and not from a wait that is still running.
    RunFor(3);
    EXPECT_EQ(Count("pattern"), 0) << "held: no pattern while the character is down";
    // The stop holds the draws back without clearing patternOn, which is why BossActive alone is
    // enough to get patterns going again.
    EXPECT_TRUE(goblin->frame.patternOn);
    goblin->BossActive();
    const float revived = engine::Time::fixedTime();
    ASSERT_TRUE(RunUntil([&] { return Count("pattern") > 0; }, 2));
    EXPECT_LE(Last("pattern")->time - revived, 0.6f + 2 * engine::Time::fixedDeltaTime())
        << "the standby passed meanwhile: a pattern starts within the held poll";
}

TEST_F(BossFrameFight, HitsAfterTheRunEndedSoundButTakeNothing) {
    GoblinBossObj* goblin = Goblin(1);
    ASSERT_NE(goblin, nullptr);
    ASSERT_TRUE(RunUntil([&] { return goblin->bossAppear; }, 5));
    const engine::Decimal before = goblin->life;
    EXPECT_TRUE(Hit(*goblin, 10)) << "a hit in the fight is taken";
    EXPECT_LT(goblin->life, before);
    EXPECT_TRUE(Sounding(124));
    // The first hit's sound has to run out before the second hit, or the last sound check would
    // hear the old one and pass without a new sound.
    RunFor(1);
    ASSERT_FALSE(Sounding(124));

    goblin->GameEnd();
    // Life is read again after GameEnd, so the comparison covers the refused hit alone.
    const engine::Decimal ended = goblin->life;
    EXPECT_FALSE(Hit(*goblin, 10));
    EXPECT_EQ(goblin->life, ended);
    EXPECT_TRUE(Sounding(124)) << "the hit sound plays whether or not the hit is taken";
    // The goblin idles 1 s and has already fought for about that long, so a pattern may have been
    // drawn by now. The test compares with this count instead of 0, then waits four times the
    // standby.
    const int drawn = Count("pattern");
    RunFor(4);
    EXPECT_EQ(Count("pattern"), drawn) << "no pattern starts after the run's end";
}

TEST_F(BossFrameFight, AMidBossResumesTheRunBeforeItsOwnDeathSteps) {
    GoblinBossObj* goblin = Goblin(1, true);
    ASSERT_NE(goblin, nullptr);
    StageRoot* root = run->TheStageRoot();
    ASSERT_TRUE(root->stopBoss) << "a standing boss holds the stage";
    ASSERT_TRUE(RunUntil([&] { return goblin->bossAppear; }, 5));
    bool resumedFirst = false;
    run->onBossAct = [&](const EnemyObject&, const char*, const char* act, int) {
        // The state is sampled inside the hook, at the moment the death is reported. Looking after
        // Kill returns would show that everything runs again, but not that it did so before the
        // death was told.
        if (std::string(act) == "death") resumedFirst = !root->stopBoss && !run->playerObj->stopBoss && run->playerObj->run;
    };
    // The stage runs on after it: no stop or shop it brings may hold the run.
    keepTheWayClear = true;
    ClearTheWay();
    Kill(*goblin);
    EXPECT_TRUE(goblin->dead);
    EXPECT_TRUE(resumedFirst) << "stage and character run again before the death is told";
    EXPECT_FALSE(run->playerObj->bossOn);
    EXPECT_FALSE(run->clear) << "a mid boss hands the run back";

    // The character moves by itself from here: put off its place, it is taken back there at the
    // return's pace, 8 units a second, once a step.
    CharacterObject* character = run->playerObj;
    ASSERT_TRUE(character->moveOn);
    RunFor(1);
    const engine::Vector3 at = character->transform().localPosition();
    // Only x is moved; height and depth stay as they were, so the way back is purely sideways.
    character->transform().SetLocalPosition({-3, at.y, at.z});
    RunFor(0.25f);
    // A quarter second at 8 units a second covers 2 units, from -3 to about -1. The last unit
    // takes another 0.125 s, so the full second that follows is ample and also shows that the
    // character does not overshoot.
    EXPECT_NEAR(character->transform().localPosition().x, -3 + 8 * 0.25f, 0.3f);
    RunFor(1);
    EXPECT_NEAR(character->transform().localPosition().x, 0, 0.05f) << "and stops there";
}

// Counts once it has waited its time out.
engine::Routine CountAfter(int* ended, float seconds) {
    // The counter is a local of the test's loop body and is reached by pointer, so each routine
    // has to end or be halted before its case is over.
    co_await engine::WaitForSeconds(seconds);
    ++*ended;
}

TEST_F(BossFrameFight, ADeathHaltsEveryLiveRoutineOfTheFightHoweverManyWereStarted) {
    struct Case {
        const char* name;
        int quick;  // routines that end within a frame, started after the long one
        int live;   // routines still waiting at the death, the long one among them
    };
    const Case cases[] = {{"one long routine, then forty that end at once", 40, 1},
                          {"forty long routines", 0, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run for each later case: the death is the end of this one's fight.
        if (&c != &cases[0]) {
            // The fixture has already set up the run for the first case, so only the later ones
            // boot again. A second case on the old run would start after a boss death.
            Boot();
            SetUp();
        }
        // The standby of 100 s keeps the goblin from drawing a pattern during the case. It is a
        // mid boss because its death does not clear the run.
        GoblinBossObj* goblin = Goblin(100, true);
        ASSERT_NE(goblin, nullptr);
        ASSERT_TRUE(RunUntil([&] { return goblin->bossAppear; }, 5));
        int ended = 0;
        int quickEnded = 0;
        for (int i = 0; i < c.live; ++i) goblin->frame.Start(CountAfter(&ended, 3));
        for (int i = 0; i < c.quick; ++i) {
            goblin->frame.Start(CountAfter(&quickEnded, 0));
            // The short run lets each quick routine end before the next one starts. Forty of them
            // take about 0.8 s, so the 3 s routine started first is still waiting when the boss
            // dies.
            RunFor(0.02f);
        }
        ASSERT_EQ(quickEnded, c.quick);
        keepTheWayClear = true;
        ClearTheWay();
        Kill(*goblin);
        // Four seconds is longer than the 3 s wait, so a routine that survived the death would
        // have counted by the check.
        RunFor(4);
        EXPECT_EQ(ended, 0) << "a routine outlived the death";
    }
}

TEST_F(BossFrameFight, AFinalBossDeathEndsTheRunAsAWin) {
    GoblinBossObj* goblin = Goblin(1);
    ASSERT_NE(goblin, nullptr);
    ASSERT_TRUE(RunUntil([&] { return goblin->bossAppear; }, 5));
    // Empty means the run has not ended, which keeps a run that never ends apart from one that
    // ends as a loss.
    std::optional<bool> won;
    run->onRunEnd = [&](const GameManager::RunResult& result) { won = result.win; };
    Kill(*goblin);
    ASSERT_TRUE(RunUntil([&] { return won.has_value(); }, 10));
    EXPECT_TRUE(*won);
}

}  // namespace
