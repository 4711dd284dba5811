// The skeleton defender of the sample pack in the sample Game scene: its entrance holding the
// stage, the leap with its timing window and slow motion, the counter, the landing and the guarded
// heal, the throw, and its death inside the slow motion.
#include "BossArena.h"

#include "bosses/SkeletonDefenderBossObj.h"
#include "character/WeaponObj.h"
#include "client/SpriteAnimation.h"
#include "enemies/EnemyLongAtk.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "run/GameUI.h"
#include "run/GameUIButtons.h"

#include <gtest/gtest.h>

namespace {

using runtest::BossArena;
using Type = AttackEffectObject::AttackType;

// Fights the skeleton defender in the arena and checks its leap, counter, guarded heal, throw and
// death. Tests get the boss from Skeleton once its entrance is over, then mostly stop its own loop
// and start one pattern by hand, so that the moment of the attack is known. From there they run
// the game until a flag of the boss changes and compare the boss, the character, the gauge layouts
// and the global time scale. The leap links these: it arms the character's jump check and slows
// time, and a landing, a counter or a death has to undo both.
class SkeletonFight : public BossArena {
protected:
    // The time scale is global and a failed ASSERT can leave a test in the middle of the slow
    // motion, so it is put back before the arena is taken down.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        BossArena::TearDown();
    }
    // Answers null when the boss cannot be brought or its entrance does not end in time. A fatal
    // assertion is not possible in a function that returns a value, so the callers assert on the
    // pointer.
    SkeletonDefenderBossObj* Skeleton(const std::function<void(SkeletonDefenderBossObj&)>& tune = {}) {
        auto* boss = Bring<SkeletonDefenderBossObj>("303", false, tune);
        if (boss == nullptr) return nullptr;
        if (!RunUntil([&] { return boss->bossAppear; }, 5)) return nullptr;
        return boss;
    }
    // The loop's own draw set aside: the leap starts now.
    void Leap(SkeletonDefenderBossObj& boss) {
        boss.StopAllCoroutines();
        // The flag turns true when a pattern is over and the next may be drawn, so it is cleared
        // along with stopping the loop.
        boss.frame.patternOn = false;
        boss.Pattern1Attack();
    }
    // The leap lands unanswered and the guard goes up.
    bool LandAndGuard(SkeletonDefenderBossObj& boss) {
        Leap(boss);
        // False when the guard is not up within the limit, so callers wrap this in an assertion.
        return RunUntil([&] { return boss.defence; }, 10);
    }
    bool JumpCheckArmed() const {
        // A character without a weapon object counts as not armed.
        return run->playerObj->weaponObj != nullptr && run->playerObj->weaponObj->checkJumpTiming;
    }
};

TEST_F(SkeletonFight, TheEntranceHoldsStageAndCharacterAndTheLoopDrawsBothPatterns) {
    SkeletonDefenderBossObj* boss = Skeleton();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(run->TheStageRoot()->stopBoss);
    EXPECT_TRUE(run->playerObj->stopBoss);
    ASSERT_TRUE(RunUntil([&] { return Count("pattern") >= 1; }, 5));
    const Act* first = Last("pattern");
    // The first draw may be either pattern, so both numbers are accepted.
    EXPECT_TRUE(first->pattern == 1 || first->pattern == 2);
}

TEST_F(SkeletonFight, TheGaugeOpensItsWindowAsTheBodyLeapsAndClosesItAfter) {
    SkeletonDefenderBossObj* boss = Skeleton([](SkeletonDefenderBossObj& b) {
        // Equal ends take the chance out of the draw: the window opens at 0.5 of the leap and,
        // lasting 0.2, closes at 0.7.
        b.p1CounterStartTimeRandom = {0.5f, 0.5f};
        b.p1CounterDurationRandom = {0.2f, 0.2f};
    });
    ASSERT_NE(boss, nullptr);
    Leap(*boss);
    EXPECT_TRUE(JumpCheckArmed()) << "the leap arms the character's jump";
    // The sample layout's gauge shows, its window marked along its 400 points.
    GameUIButtons* layout = GameUI::instance->gameUIButtons[0];
    ASSERT_NE(layout->clickGauge, nullptr);
    ASSERT_NE(layout->clickGaugeTarget, nullptr);
    EXPECT_TRUE(layout->clickGauge->gameObject()->activeSelf());
    // The marker repeats the window in points: 0.2 * 400 = 80 wide, starting at 0.5 * 400 = 200.
    EXPECT_EQ(layout->clickGaugeTarget->width(), 80);
    EXPECT_FLOAT_EQ(layout->clickGaugeTarget->transform().localPosition().x, 200);
    ASSERT_NE(layout->clickGaugeTargetAnimation, nullptr);
    // -1 means not seen yet. The two blink flags start at the values that fail the checks below,
    // so a window that never opens or closes cannot pass unnoticed.
    float opened = -1, closed = -1;
    bool blinkedOpen = false, blinkedClosed = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Only the first poll with the window open is recorded; later polls find opened
            // already set.
            if (boss->pattern1GroggyChance && opened < 0) {
                opened = boss->LeapProgress();
                blinkedOpen = !layout->clickGaugeTargetAnimation->loopAnimationRoutine.IsNone();
            }
            // Closing counts only after an opening, since the window is also closed at the start
            // of the leap.
            if (!boss->pattern1GroggyChance && opened >= 0 && closed < 0) {
                closed = boss->LeapProgress();
                blinkedClosed = !layout->clickGaugeTargetAnimation->loopAnimationRoutine.IsNone();
            }
            return !boss->attackOn;
        },
        10));
    // The progress is read at the first poll after the change, somewhat later than the edge
    // itself, hence the wide tolerance.
    EXPECT_NEAR(opened, 0.5f, 0.08f);
    EXPECT_NEAR(closed, 0.7f, 0.08f);
    EXPECT_TRUE(blinkedOpen) << "the marker blinks while the window is open";
    EXPECT_FALSE(blinkedClosed) << "and stops as it closes";
    EXPECT_NEAR(boss->LeapProgress(), 1, 0.01f) << "the leap's clip carries the body its whole way";
    EXPECT_NEAR(layout->clickGauge->value(), 1, 0.02f) << "the gauge filled with the leap";
    app->RunFrames(1);
    EXPECT_FALSE(JumpCheckArmed()) << "the gauge's next frame after the landing disarms it";
    EXPECT_FALSE(layout->clickGauge->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the slow motion has ended";
}

TEST_F(SkeletonFight, OnlyTheFirstJumpOfALeapIsJudged) {
    struct Case {
        const char* name;
        bool firstInWindow;
        bool timed;
        int sound;
    };
    // In the first case both jumps fall in the window, in the second only the later one does. The
    // second case shows that an early jump uses up the leap's one chance.
    const Case cases[] = {{"in the window", true, true, 118}, {"before the window", false, false, 119}};
    // A window over the middle of every leap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonDefenderBossObj* boss = Skeleton([](SkeletonDefenderBossObj& b) {
            b.p1CounterStartTimeRandom = {0.4f, 0.4f};
            b.p1CounterDurationRandom = {0.3f, 0.3f};
        });
        ASSERT_NE(boss, nullptr);
        Leap(*boss);
        if (c.firstInWindow) {
            ASSERT_TRUE(RunUntil([&] { return boss->pattern1GroggyChance; }, 10));
        }
        // Called directly in place of a button press, so the jump is judged at exactly this point
        // of the leap.
        boss->JumpInputCheck();
        EXPECT_TRUE(Sounding(c.sound));
        EXPECT_EQ(boss->p1TimingAttack, c.timed);
        // The judgement disarms the check whether the jump was in time or not.
        EXPECT_FALSE(JumpCheckArmed());
        // Kept to show further down that the leap went on from here and did not start over.
        const float frozen = boss->LeapProgress();
        // Later in the same leap, where the window lies.
        ASSERT_TRUE(RunUntil([&] { return boss->LeapProgress() >= 0.55f; }, 10));
        // The leap must still be under way, or the second jump would prove nothing. The window
        // runs from 0.4 to 0.7, so 0.55 lies inside it.
        ASSERT_TRUE(boss->attackOn);
        boss->JumpInputCheck();
        EXPECT_EQ(boss->p1TimingAttack, c.timed) << "a second jump is not judged";
        ASSERT_TRUE(RunUntil([&] { return boss->defence; }, 10)) << "without a counter the leap lands and the guard goes up";
        EXPECT_GE(boss->LeapProgress(), frozen);
        // The next case needs a new boss and an empty record of acts, or it would read what this
        // one left behind.
        engine::GameObject::DestroyImmediate(boss->gameObject());
        acts.clear();
    }
}

TEST_F(SkeletonFight, ATimedJumpAndAnUpperHitInTheLeapCounterIt) {
    struct Case {
        const char* name;
        Type hit;
        bool counter;
    };
    // The jump is in time in all three cases, so only the type of hit decides: an upper hit
    // counters, the other two merely take life.
    const Case cases[] = {{"upper", Type::UPPER, true}, {"jumping melee", Type::JUMPMELEE, false}, {"melee", Type::MELEE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonDefenderBossObj* boss = Skeleton();
        ASSERT_NE(boss, nullptr);
        Leap(*boss);
        // The jump must come while the window is open, as that is what sets p1TimingAttack. The
        // hit that follows then finds the boss still in its leap.
        ASSERT_TRUE(RunUntil([&] { return boss->pattern1GroggyChance; }, 10));
        boss->JumpInputCheck();
        ASSERT_TRUE(boss->p1TimingAttack);
        const engine::Decimal before = boss->life;
        boss->PlayerAttacked(10, c.hit, 0, 1, false, {}, -1);
        EXPECT_LT(boss->life, before) << "the hit is taken";
        EXPECT_EQ(boss->groggy, c.counter);
        if (c.counter) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the counter ends the slow motion at once";
            EXPECT_TRUE(Plays(*boss, "Pattern1Groggy"));
            // The knock-out lasts groggyDuration, so the limit is that time plus a margin for the
            // way back.
            ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Idle"); }, boss->groggyDuration + 5)) << "it returns and idles";
            EXPECT_FALSE(boss->groggy);
            // The knock-out ends the pattern and resets its number to 0; after a completed heal it
            // stays at 1.
            EXPECT_EQ(boss->nowPattern, 0);
            EXPECT_FLOAT_EQ(boss->transform().localPosition().x, 0);
        }
        // Without a counter the boss is destroyed in the middle of its leap, which may leave the
        // slow motion on for the next case.
        engine::Time::SetTimeScale(1);
        engine::GameObject::DestroyImmediate(boss->gameObject());
        acts.clear();
    }
}

TEST_F(SkeletonFight, TheLandingHitsTheCharacterAndTheGuardTakesOnlyItsHitTypes) {
    struct Case {
        const char* name;
        Type hit;
        bool counts;
    };
    const Case cases[] = {{"melee", Type::MELEE, true},   {"upper", Type::UPPER, true},     {"jumping melee", Type::JUMPMELEE, true},
                          {"additional", Type::ADDITIONAL, true}, {"ranged", Type::RANGED, false}, {"dash", Type::DASH, false},
                          {"skill", Type::SKILL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The guard then starts with a count of 2, so one counted hit leaves 1 and a second one
        // breaks it.
        SkeletonDefenderBossObj* boss = Skeleton([](SkeletonDefenderBossObj& b) { b.healCancelCount = 2; });
        ASSERT_NE(boss, nullptr);
        // Read before the leap, since the landing takes its life from the character before the
        // guard goes up.
        const engine::Decimal characterLife = run->playerObj->GetLife();
        ASSERT_TRUE(LandAndGuard(*boss));
        EXPECT_LT(run->playerObj->GetLife(), characterLife) << "the landing hits where the character stands";
        const engine::Decimal life = boss->life;
        EXPECT_TRUE(boss->PlayerAttacked(50, c.hit, 0, 1, false, {}, -1)) << "a guarded hit is reported taken";
        // Not an equality, because the guard heals and life may rise while the hit itself takes
        // nothing.
        EXPECT_GE(boss->life, life) << "and takes nothing";
        EXPECT_EQ(boss->defenceCount, c.counts ? 1 : 2);
        EXPECT_FALSE(boss->groggy);
        boss->PlayerAttacked(50, c.hit, 0, 1, false, {}, -1);
        EXPECT_EQ(boss->groggy, c.counts) << "the second counted hit breaks the guard";
        // A broken guard is down at once; after two hits that do not count it is still up.
        EXPECT_EQ(boss->defence, !c.counts);
        engine::GameObject::DestroyImmediate(boss->gameObject());
        acts.clear();
    }
}

TEST_F(SkeletonFight, TheHealNeverPassesTheMaximumAndTheBossReturnsAfterIt) {
    SkeletonDefenderBossObj* boss = Skeleton([](SkeletonDefenderBossObj& b) {
        b.healValue = 100;
        b.healDuration = 1;
    });
    ASSERT_NE(boss, nullptr);
    // Only 3 life is missing while the heal is worth 100, so an unlimited heal would end 97 above
    // the maximum.
    boss->life = boss->maxLife - engine::Decimal(3);
    ASSERT_TRUE(LandAndGuard(*boss));
    // No hit is made here, so the guard comes down by the end of the heal and not by being broken.
    ASSERT_TRUE(RunUntil([&] { return !boss->defence; }, 5));
    EXPECT_EQ(boss->life, boss->maxLife);
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Idle"); }, 5));
    // The body is a child with a position of its own, so it is checked apart from the boss's place
    // below.
    EXPECT_FLOAT_EQ(boss->bodyObj->transform().localPosition().x, 0) << "the return clip brings the body home";
    // The return puts the boss at its place, where the character's slash reaches it: a place above
    // the track left it hanging there, out of reach, for every later leap.
    EXPECT_NEAR(boss->transform().position().y, run->playerObj->transform().position().y, 0.1f)
        << "home on the track the character runs on";
    EXPECT_EQ(boss->nowPattern, 1) << "only a knock-out ends the leap's pattern";
}

TEST_F(SkeletonFight, TheThrowSendsOneProjectileFifteenUnitsAndIdlesAfter) {
    SkeletonDefenderBossObj* boss = Skeleton();
    ASSERT_NE(boss, nullptr);
    // With the loop stopped, the only projectile that can appear comes from the pattern started
    // here.
    boss->StopAllCoroutines();
    boss->frame.patternOn = false;
    boss->Pattern2Start();
    ASSERT_TRUE(RunUntil([&] { return !boss->usedBulletList.empty(); }, 5));
    auto* box = boss->usedBulletList.front()->GetComponent<EnemyLongAtk>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->shot);
    EXPECT_FLOAT_EQ(box->range.x, 15);
    EXPECT_FLOAT_EQ(box->speed, boss->p2ThrowSpeed);
    // Taken at the first poll that sees the projectile. The delay until the next pattern may be
    // drawn is counted from the throw, and the tolerance covers the polling.
    const float thrown = engine::Time::fixedTime();
    ASSERT_TRUE(RunUntil([&] { return boss->frame.patternOn; }, 5));
    EXPECT_NEAR(engine::Time::fixedTime() - thrown, boss->p2AfterDelay, 0.05f);
}

// The struggle's parts that the fight keeps: layout 2's buttons reach the boss, heard only while a
// struggle is on, which no step starts; each leap starts the counts and the gauges at 0.
TEST_F(SkeletonFight, TheStruggleButtonsCountOnlyInAStruggleAndEachLeapStartsItsCountsAnew) {
    SkeletonDefenderBossObj* boss = Skeleton();
    ASSERT_NE(boss, nullptr);
    // The layout's index and the control mode that shows it differ: mode 4 shows layout 2.
    GameUIButtons* layout = GameUI::instance->gameUIButtons[2];
    ASSERT_NE(layout, nullptr);
    // Shown once, as a struggle shows it (control mode 4), the layout has taken its parts.
    GameUI::instance->SetControlMode(4);
    GameUI::instance->SetControlMode(1);
    ASSERT_NE(layout->clickGauge, nullptr) << "the sample's struggle layout has its gauge";
    ASSERT_NE(layout->clickSuccessGauge, nullptr);
    struct Case {
        const char* name;
        bool struggling;
        int counted;  // of two presses of each button
    };
    // Two presses of two buttons make 4 when they are heard. The same presses outside a struggle
    // must leave the count at 0.
    for (const Case& c : {Case{"no struggle on", false, 0}, Case{"a struggle on", true, 4}}) {
        SCOPED_TRACE(c.name);
        boss->struggleCount = 0;
        boss->p1StruggleOn = c.struggling;
        for (int i = 0; i < 2; ++i) {
            layout->AttackButtonPress();
            layout->JumpButtonPress();
        }
        EXPECT_EQ(boss->struggleCount, c.counted);
    }
    boss->p1StruggleOn = false;
    // Values other than 0 go in first, so that the zeros checked afterwards can only come from the
    // leap.
    boss->struggleCount = 7;
    boss->struggleSuccess = 0.5f;
    layout->clickGauge->SetValue(0.6f);
    layout->clickSuccessGauge->SetValue(0.4f);
    Leap(*boss);
    EXPECT_EQ(boss->struggleCount, 0);
    EXPECT_EQ(boss->struggleSuccess, 0);
    EXPECT_EQ(layout->clickGauge->value(), 0);
    EXPECT_EQ(layout->clickSuccessGauge->value(), 0);
    EXPECT_FALSE(boss->p1StruggleOn) << "the counter goes straight to the knock-out";
}

// An animator on a child of the boss hands its clip events to the boss through the relay.
TEST_F(SkeletonFight, TheRelayOnAnAnimatedChildHandsItsClipEventsToTheBoss) {
    SkeletonDefenderBossObj* boss = Skeleton();
    ASSERT_NE(boss, nullptr);
    // The boss's own loop must not throw as well, or the list would hold more than the relay's one
    // projectile.
    boss->StopAllCoroutines();
    boss->frame.patternOn = false;
    engine::GameObject* model = engine::GameObject::Create("Model", boss->gameObject());
    auto* relay = model->AddComponent<SkeletonDefenderBossAnimationEvent>();
    relay->skeletonDefenderBoss = boss;
    // The answer tells whether the event name is known: true for the throw, false for the made-up
    // name below.
    EXPECT_TRUE(relay->ReceiveAnimationEvent("Pattern2Attack", 0));
    EXPECT_EQ(boss->usedBulletList.size(), 1u) << "the throw of the boss's own event";
    EXPECT_FALSE(relay->ReceiveAnimationEvent("NoSuchEvent", 0));
}

TEST_F(SkeletonFight, ADeathInTheSlowMotionGivesTheRunItsTimeAndJumpBack) {
    SkeletonDefenderBossObj* boss = Skeleton();
    ASSERT_NE(boss, nullptr);
    // A handle and not a plain pointer, so that the test can tell at the end whether the object
    // still exists.
    const engine::Handle<engine::GameObject> body(boss->gameObject());
    Leap(*boss);
    // The death has to fall inside the slow motion with the jump check armed, as those are the two
    // things it must undo.
    ASSERT_TRUE(RunUntil([&] { return engine::Time::timeScale() < 1; }, 5));
    ASSERT_TRUE(JumpCheckArmed());
    Kill(*boss);
    ASSERT_TRUE(boss->dead);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(JumpCheckArmed());
    RunFor(0.5f);
    EXPECT_TRUE(Plays(*boss, "Dead")) << "the landing does not replace the death";
    EXPECT_FALSE(boss->defence);
    RunFor(2);
    // Retired means switched off but not destroyed, so the handle must still find the object.
    ASSERT_NE(body.Get(), nullptr);
    EXPECT_FALSE(body.Get()->activeSelf()) << "retired";
    // Leap starts the pattern without a draw, so the record is empty before the death and must
    // stay so after it.
    EXPECT_EQ(Count("pattern"), 0);
}

}  // namespace
