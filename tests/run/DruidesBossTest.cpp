// The druides of the sample pack in the sample Game scene: its next-pattern rule, the cycle of glide,
// fist bobbing and punch, low and high, the fist's once-a-second hits, and its death mid-punch.
#include "BossArena.h"

#include "bosses/PrototypeBossObj3.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using runtest::BossArena;

// Stages the boss fight in the arena and checks it by polling public state frame by frame. Each
// test gets its boss from Druides(), then steps the simulation with RunUntil or RunFor until a
// condition shows or the time given runs out. Striking() is the shared probe that tells a live
// punch from a harmless one. The tests lean on the boss's pattern record, which decides the next
// punch, and on the arena's count of "pattern" acts, which tells the cycles apart.
class DruidesFight : public BossArena {
protected:
    // The base set-up has to come first, since run and its player are read right after it. The
    // null checks let a failed boot show up in the tests' own asserts instead of crashing here.
    void SetUp() override {
        BossArena::SetUp();
        keepTheWayClear = true;
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
    }
    PrototypeBossObj3* Druides(const std::function<void(PrototypeBossObj3&)>& tune = {}) {
        return Bring<PrototypeBossObj3>("308", false, tune);
    }
    // A boss without a fist counts as not striking, so waiting for Striking also waits for the
    // fist to exist.
    bool Striking(const PrototypeBossObj3& boss) const {
        return boss.prototypeBossFistAttack != nullptr && boss.prototypeBossFistAttack->colliderOn;
    }
};

TEST_F(DruidesFight, TheFirstPunchIsLowAndTwoEqualPunchesAreFollowedByTheOther) {
    PrototypeBossObj3* boss = Druides();
    ASSERT_NE(boss, nullptr);
    struct Case {
        const char* name;
        std::vector<int> record;
        int next;
    };
    // Pattern 1 is the low punch and 2 the high one. An empty record must give 1, and a pair of
    // equal entries must give the other number.
    const Case cases[] = {{"first of the fight", {}, 1}, {"after two low", {1, 1}, 2}, {"after two high", {2, 2}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boss->frame.patternRecord = c.record;
        EXPECT_EQ(boss->GetNextPattern(), c.next);
        // The draw writes itself into the record and drops older entries: {1, 1} followed by 2 may
        // not grow to three.
        EXPECT_LE(boss->frame.patternRecord.size(), 2u);
        EXPECT_EQ(boss->frame.patternRecord.back(), c.next);
    }
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        // Set again on each pass because every draw changes the record; otherwise later draws
        // would start from a different history.
        boss->frame.patternRecord = {1, 2};
        drawn.insert(boss->GetNextPattern());
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2})) << "after two different punches either may come";
}

TEST_F(DruidesFight, ACycleGlidesInPunchesAcrossLowOrHighAndComesHome) {
    struct Case {
        const char* name;
        std::vector<int> record;  // before the first draw
        float strikeHeight;
    };
    const Case cases[] = {{"low punch", {}, -2}, {"high punch", {1, 1}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrototypeBossObj3* boss = Druides();
        ASSERT_NE(boss, nullptr);
        // Written before the first draw, so it picks the punch: {} leads to the low one at -2, {1,
        // 1} forces the high one at 2.
        boss->frame.patternRecord = c.record;
        ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
        EXPECT_FALSE(run->TheStageRoot()->stopBoss) << "the druides fights over a running stage";
        ASSERT_TRUE(RunUntil([&] { return Striking(*boss); }, 15));
        const engine::Vector3 front = boss->transform().localPosition();
        // The first live frame must already find the body at its front position, so the glide in
        // is over before the fist can hurt.
        EXPECT_FLOAT_EQ(front.x, boss->moveFrontPosition.x);
        EXPECT_FLOAT_EQ(front.y, boss->moveFrontPosition.y);
        EXPECT_FLOAT_EQ(boss->fistRootObj->transform().localPosition().y, c.strikeHeight);
        ASSERT_TRUE(RunUntil([&] { return boss->fistRootObj->transform().localPosition().x < -30; }, 10));
        EXPECT_TRUE(Striking(*boss)) << "live through the after delay";
        ASSERT_TRUE(RunUntil([&] { return !Striking(*boss); }, 5));
        ASSERT_TRUE(RunUntil([&] { return boss->transform().localPosition() == engine::Vector3{}; }, 5)) << "the body glides home";
        ASSERT_TRUE(RunUntil([&] { return Count("pattern") == 2; }, 15)) << "the next cycle follows";
        EXPECT_EQ(boss->fistRootObj->transform().localPosition().x, 0) << "the fist dropped back onto the body";
        engine::GameObject::DestroyImmediate(boss->gameObject());
        // The wait above expects exactly two patterns, so the next case has to count from zero
        // again.
        acts.clear();
    }
}

TEST_F(DruidesFight, ALiveFistHitsACharacterInsideItOnceASecond) {
    PrototypeBossObj3* boss = Druides();
    ASSERT_NE(boss, nullptr);
    // Undoes the invincibility from SetUp, as this test needs the hits to land.
    run->playerObj->SetInvincibleOn(false);
    PrototypeBossFistAttack* fist = boss->prototypeBossFistAttack;
    ASSERT_NE(fist, nullptr);
    // Opened by hand, so the hit interval is measured without waiting for a punch.
    fist->SetCollider(true);
    std::vector<float> hits;
    // Starting from the current stamp keeps an older value from being counted as a hit.
    float last = fist->beforeHitTime;
    RunUntil(
        [&] {
            // Held on the character wherever the stage takes it.
            fist->transform().SetPosition(run->playerObj->transform().position() + engine::Vector3{0, 1, 0});
            // A changed stamp is the sign of a hit. The assignment inside the call stores the new
            // stamp and updates last in one go.
            if (fist->beforeHitTime != last) hits.push_back(last = fist->beforeHitTime);
            return false;
        },
        3.5f);
    ASSERT_EQ(hits.size(), 3u);
    // The thousandth allows for float rounding in the stamps; the upper bound below leaves two
    // physics steps for the hit to be noticed.
    EXPECT_GE(hits[1] - hits[0], 1 - 1e-3f);
    EXPECT_GE(hits[2] - hits[1], 1 - 1e-3f);
    EXPECT_LT(hits[1] - hits[0], 1 + 2 * engine::Time::fixedDeltaTime());
}

TEST_F(DruidesFight, ADruidesKilledMidPunchDiesThereAndFightsNoMore) {
    PrototypeBossObj3* boss = Druides();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Striking(*boss); }, 20));
    const int patterns = Count("pattern");
    // A handle reads as null once its object is destroyed, so the later check can tell a retired
    // body from a deleted one.
    const engine::Handle<engine::GameObject> body(boss->gameObject());
    Kill(*boss);
    ASSERT_TRUE(boss->dead);
    EXPECT_FALSE(Striking(*boss)) << "the fist is harmless at once";
    // Read before another frame runs, so any further travel of the fist after the death would
    // show.
    const float fistX = boss->fistRootObj->transform().localPosition().x;
    RunFor(0.5f);
    EXPECT_TRUE(Plays(*boss, "Dead"));
    EXPECT_FLOAT_EQ(boss->fistRootObj->transform().localPosition().x, fistX) << "the punch stops where it was";
    RunFor(2);
    ASSERT_NE(body.Get(), nullptr);
    EXPECT_FALSE(body.Get()->activeSelf()) << "retired";
    EXPECT_EQ(Count("pattern"), patterns);
}

}  // namespace
