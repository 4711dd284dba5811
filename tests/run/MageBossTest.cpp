// The mage boss of the sample pack in the sample Game scene: its throw series (counts, volleys with
// a gap, the big-shot limit), the double pause before its groggy window, and its death.
#include "BossArena.h"

#include "bosses/MageBossObj.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyLongAtk.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using runtest::BossArena;

// Adds to the boss arena a mage with shortened delays and a way to play a single throw series on
// demand.
class MageFight : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        // The fights here run for many seconds, and a character that could be hurt might die
        // before the mage has done what the test waits for.
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
        keepTheWayClear = true;
    }
    // The tune callback runs after the quick defaults, so a test can override them as well as set
    // other fields. The result can be null, so callers assert on it first.
    MageBossObj* Mage(const std::function<void(MageBossObj&)>& tune = {}) {
        return Bring<MageBossObj>("302", false, [&](MageBossObj& m) {
            // Quick series: the counts matter here, not the pace.
            m.p1MoveSpeed = 0.05f;
            m.p1ThrowDelay = 0.05f;
            m.p1BigChargeTime = 0.1f;
            if (tune) tune(m);
        });
    }
    // One throw series from its start to the groggy window; answers the throws it made.
    int Series(MageBossObj& mage) {
        int throws = 0;
        bool inThrow = false;
        // Ends the mage's own pattern loop, which would otherwise run a second series beside this
        // one and spoil the count.
        mage.StopAllCoroutines();
        mage.Pattern1Start();
        RunUntil(
            [&] {
                // Counts the moments the throw animation begins, not the frames it plays. Frames
                // reading no, yes, yes, no, yes give 2 throws. Two throws count apart only if the
                // animation is left between them.
                const bool now = Plays(mage, "Pattern1AttackStart");
                if (now && !inThrow) ++throws;
                inThrow = now;
                return Plays(mage, "Groggy");
            },
            30);
        // If the groggy window does not come within the limit of 30, the throws counted so far are
        // still returned, and the caller's comparison has to catch it.
        return throws;
    }
};

TEST_F(MageFight, ASeriesThrowsBetweenItsFewestAndMostThrows) {
    MageBossObj* mage = Mage([](MageBossObj& m) { m.p1BigChance = 0; });
    ASSERT_NE(mage, nullptr);
    ASSERT_TRUE(RunUntil([&] { return mage->bossAppear; }, 5));
    EXPECT_FALSE(run->TheStageRoot()->stopBoss) << "the mage fights over a running stage";
    std::set<int> seen;
    // The number of throws is drawn per series, so twelve series are gathered into a set. The
    // exact comparison demands that 2, 3 and 4 each turn up at least once and that nothing else
    // does.
    for (int i = 0; i < 12; ++i) seen.insert(Series(*mage));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST_F(MageFight, EachCycleIsOneSeriesAGroggyWindowAndAReturnHome) {
    MageBossObj* mage = Mage([](MageBossObj& m) { m.groggyTime = 1; });
    ASSERT_NE(mage, nullptr);
    ASSERT_TRUE(RunUntil([&] { return mage->bossAppear; }, 5));
    ASSERT_TRUE(RunUntil([&] { return Plays(*mage, "Groggy"); }, 30));
    EXPECT_EQ(Count("pattern"), 1) << "the loop starts one series and ends";
    EXPECT_EQ(scene->bossRoot->transform().parent(), &scene->stageRoot->transform()) << "the window scrolls with the stage";
    // The second start of a pattern marks the end of the first cycle. By then the boss root must
    // have left the stage, where it hung during the window, and be back under the object root at
    // its home position.
    ASSERT_TRUE(RunUntil([&] { return Count("pattern") == 2; }, 30));
    EXPECT_EQ(scene->bossRoot->transform().parent(), &scene->objectRoot->transform());
    const engine::Vector3 home = scene->bossRoot->transform().localPosition();
    EXPECT_FLOAT_EQ(home.x, mage->bossRootPosition.x);
    EXPECT_FLOAT_EQ(home.y, mage->bossRootPosition.y);
    ASSERT_NE(mage->bodyObj, nullptr);
    EXPECT_TRUE(mage->bodyObj->activeSelf());
}

TEST_F(MageFight, AVolleyLeavesTheDrawnSpotFree) {
    MageBossObj* mage = Mage();
    ASSERT_NE(mage, nullptr);
    ASSERT_EQ(mage->attackPositions.size(), 4u);
    // The argument is the index of the spot to leave free. With four attack positions, index 1
    // stays empty and the other three get a bullet each.
    mage->Shot(1);
    ASSERT_EQ(mage->usedBulletList.size(), 3u) << "n spots, n - 1 bullets";
    // Bullets are told apart by height. Three different values, none of them the height of
    // position 1, prove that each of the other spots was used once.
    std::set<float> heights;
    for (engine::GameObject* bullet : mage->usedBulletList) {
        heights.insert(bullet->transform().localPosition().y);
        auto* box = bullet->GetComponent<EnemyLongAtk>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->shot) << "fired at once";
        EXPECT_FALSE(box->pierce);
        EXPECT_FLOAT_EQ(box->range.x, 16) << "the row's range";
    }
    EXPECT_EQ(heights.count(mage->attackPositions[1].y), 0u);
    EXPECT_EQ(heights.size(), 3u);
}

TEST_F(MageFight, BigShotsStopAtTheirLimitEachSeries) {
    struct Case {
        const char* name;
        float chance;
        int limit;
        int bigShots;
    };
    // With a chance of 100 every throw would be a big shot if nothing stopped it. In a series of 3
    // throws, limit 2 gives 2 big shots and limit 1 gives 1, while limit 0 acts like limit 1.
    const Case cases[] = {{"never", 0, 1, 0}, {"limit 0 still allows one", 100, 0, 1}, {"limit 1", 100, 1, 1}, {"limit 2", 100, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MageBossObj* mage = Mage([&](MageBossObj& m) {
            m.p1BigChance = c.chance;
            m.p1BigChargeMaxCount = c.limit;
            // Equal lower and upper bounds take the draw out of the throw count, so each series
            // has exactly 3 throws.
            m.p1ThrowNum = {3, 3};
        });
        ASSERT_NE(mage, nullptr);
        ASSERT_TRUE(RunUntil([&] { return mage->bossAppear; }, 5));
        EXPECT_EQ(Series(*mage), 3);
        EXPECT_EQ(mage->p1BigChargeCount, c.bigShots);
        // Its bullets fly under the boss root and name their boss: they go with it.
        for (auto* list : {&mage->usedBulletList, &mage->unusedBulletList}) {
            for (engine::GameObject* bullet : *list) engine::GameObject::DestroyImmediate(bullet);
        }
        // Each case brings its own mage, so the old one must be gone before the next begins.
        engine::GameObject::DestroyImmediate(mage->gameObject());
    }
}

TEST_F(MageFight, TheLastThrowIsFollowedByTwiceTheAfterDelayBeforeTheGroggyWindow) {
    MageBossObj* mage = Mage([](MageBossObj& m) {
        m.p1BigChance = 0;
        m.p1ThrowNum = {2, 2};
        m.p1AfterDelay = 0.5f;
    });
    ASSERT_NE(mage, nullptr);
    ASSERT_TRUE(RunUntil([&] { return mage->bossAppear; }, 5));
    mage->StopAllCoroutines();
    mage->Pattern1Start();
    float lastThrowEnd = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Every frame of a throw overwrites the mark, so after the series it holds the last
            // throw's final playing frame plus the throw delay. The pause measured from there
            // leaves the delay itself out.
            if (Plays(*mage, "Pattern1AttackStart")) lastThrowEnd = engine::Time::fixedTime() + mage->p1ThrowDelay;
            return Plays(*mage, "Groggy");
        },
        20));
    const float pause = engine::Time::fixedTime() - lastThrowEnd;
    // An after delay of 0.5 taken twice makes 1 second. The bounds allow one fixed step less and
    // three more, because the animation states are seen only at whole steps.
    EXPECT_GE(pause, 2 * 0.5f - engine::Time::fixedDeltaTime());
    EXPECT_LE(pause, 2 * 0.5f + 3 * engine::Time::fixedDeltaTime());
}

TEST_F(MageFight, ReachingTheMageEndsThePickUpsDashWhereItStopsTheStage) {
    MageBossObj* mage = Mage();
    ASSERT_NE(mage, nullptr);
    ASSERT_TRUE(RunUntil([&] { return mage->bossAppear; }, 5));
    // Keeps the mage from attacking or moving on its own, so what happens to the dash comes from
    // the NearPlayer call alone.
    mage->StopAllCoroutines();
    std::vector<std::string> lines;
    run->onSkillUse = [&](const std::string& kind) { lines.push_back("use " + kind); };
    run->onSkillEnd = [&](const std::string& kind) { lines.push_back("end " + kind); };
    CharacterObject* character = run->playerObj;
    character->GetDashItem();
    RunFor(0.1f);
    ASSERT_TRUE(run->dashOn) << "the pick-up's dash runs";
    EXPECT_EQ(lines, (std::vector<std::string>{"use DASH"}));
    // Another skill ending mid-dash clears the shared skill flag; the dash runs on all the same.
    character->skillOn = false;
    // As the near sensor calls it when the dashing character reaches the mage.
    mage->NearPlayer();
    EXPECT_EQ(lines, (std::vector<std::string>{"use DASH", "end DASH"}));
    EXPECT_FALSE(run->dashOn);
    EXPECT_FALSE(character->windFieldOn);
    // Read after the mage has stopped the stage. If the dash were still driving it, a further
    // second of running would move this x.
    const float stageX = run->TheStageRoot()->transform().position().x;
    RunFor(1);
    EXPECT_FLOAT_EQ(run->TheStageRoot()->transform().position().x, stageX) << "the stage stands where the mage stopped it";
    EXPECT_EQ(lines.size(), 2u) << "the dash's own end comes no more";
}

TEST_F(MageFight, AMageKilledInItsGroggyWindowDiesThereAndFightsNoMore) {
    MageBossObj* mage = Mage([](MageBossObj& m) { m.p1BigChance = 0; });
    ASSERT_NE(mage, nullptr);
    ASSERT_TRUE(RunUntil([&] { return mage->bossAppear; }, 5));
    mage->StopAllCoroutines();
    mage->Pattern1Start();
    ASSERT_TRUE(RunUntil([&] { return Plays(*mage, "Groggy"); }, 20));
    Kill(*mage);
    ASSERT_TRUE(mage->dead);
    EXPECT_EQ(scene->bossRoot->transform().parent(), &scene->objectRoot->transform())
        << "the boss root leaves the stage for the boss to come";
    // A handle instead of a plain pointer, so the body can still be asked about after the waits
    // even if it were destroyed. The test expects it to exist but be switched off.
    const engine::Handle<engine::GameObject> body(mage->gameObject());
    RunFor(0.6f);
    EXPECT_TRUE(Plays(*mage, "Dead")) << "the window's end does not replace the death";
    EXPECT_FALSE(mage->bossRootMoveOn);
    // Waits past the full groggy window, so that anything the window would do at its end has had
    // its chance to happen to the dead mage.
    RunFor(mage->groggyTime + 1);
    ASSERT_NE(body.Get(), nullptr);
    EXPECT_FALSE(body.Get()->activeSelf()) << "retired";
    // The series was started by calling Pattern1Start directly after the loop was stopped, so a
    // count of 0 shows that the loop itself never began one.
    EXPECT_EQ(Count("pattern"), 0);
}

}  // namespace
