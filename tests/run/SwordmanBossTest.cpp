// The swordman of the sample pack in the sample Game scene: its weighted draw, the sword shots, the
// rush and blitz strikes, the duel of timing rings parried or missed, and a death in the duel.
#include "BossArena.h"

#include "bosses/SwordmanBossObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenScale.h"
#include "engine/render/Camera.h"
#include "run/CircleTimerButton.h"
#include "run/GameUI.h"
#include "run/GameUIButtons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace {

using runtest::BossArena;

// Each test picks its own pattern. Swordman() brings the boss in and stops its coroutines, Begin()
// fixes the draw and starts the loop again, and RunUntil steps the run until a condition on the
// boss holds or the time is up.
class SwordmanFight : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        // The duel drags the character ahead, onto the start map's stops.
        keepTheWayClear = true;
        // Stray hits must not end the run in the middle of a test. The duel test switches this off
        // again, because it measures the life lost. The null checks matter because a failed
        // assertion in the base SetUp returns from that function alone, and this one still goes
        // on.
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
    }
    void TearDown() override {
        // The time scale is global and outlives the scene, so a test that stopped halfway would
        // otherwise hand its own scale to the next one.
        engine::Time::SetTimeScale(1);
        BossArena::TearDown();
    }
    // Past its entrance, with the loop let go.
    SwordmanBossObj* Swordman(const std::function<void(SwordmanBossObj&)>& tune = {}) {
        // The tuning goes in with the boss and is there before its setup reads the values: the
        // rush test tunes p3MoveSpeed to 0 and finds it corrected to 1. The result is null when
        // the boss cannot be brought or has not appeared within 5 seconds, so callers check it
        // first.
        auto* boss = Bring<SwordmanBossObj>("305", false, tune);
        if (boss == nullptr || !RunUntil([&] { return boss->bossAppear; }, 5)) return nullptr;
        boss->StopAllCoroutines();
        // The tests take patternOn turning true as the end of a pattern. If it were still true
        // from the entrance, such a wait could end before the pattern had run.
        boss->frame.patternOn = false;
        return boss;
    }
    // The loop draws pattern n now.
    void Begin(SwordmanBossObj& boss, int n) {
        // n is captured by value because the boss keeps the function after Begin returns. It also
        // stays in place, so any later draw gives n again.
        boss.frame.nextPattern = [n] { return n; };
        // The count is compared with its value before the start, so patterns recorded earlier in
        // the same test do not satisfy the wait.
        const int drawn = Count("pattern");
        boss.PatternStart();
        ASSERT_TRUE(RunUntil([&] { return Count("pattern") > drawn; }, 5));
    }
    GameUIButtons& Duel() { return *GameUI::instance->gameUIButtons[1]; }
    // Each ring is tapped as it lies between its circles.
    void ParryEveryRing() {
        // Called on every step of the duel, so a ring outside the window is simply looked at again
        // on the next one: at scale 1 it is left alone, at 0.9 it is tapped. Skipping hidden and
        // pressed rings keeps each answer to a single tap.
        for (CircleTimerButton* ring : Duel().circleTimerButtonList) {
            if (!ring->gameObject()->activeSelf() || ring->pressed) continue;
            const float scale = ring->circleButtonTimingSpriteTween->transform().localScale().x;
            if (scale <= 0.95f && scale >= 0.8f) ring->TimingButtonPress();
        }
    }
    // The run's camera and screen as a fight leaves them.
    void ExpectTheRunsOwnView() {
        // Shared by both ways out of a duel, the pattern running to its end and the boss dying in
        // it, so that the two restore the same things.
        EXPECT_TRUE(GameUI::instance->gameUIButtons[0]->IsShown()) << "the normal layout";
        EXPECT_FALSE(Duel().IsShown());
        EXPECT_FLOAT_EQ(run->mainCamara->orthographicSize, 5.4f);
        EXPECT_FLOAT_EQ(run->mainCamara->transform().localPosition().y, 0);
        EXPECT_TRUE(run->autoAttackCheck);
        EXPECT_TRUE(run->playerObj->attackEffectOn);
    }
};

// Weight i belongs to pattern i + 1, so {0, 1, 1} leaves out pattern 1 and draws 2 and 3. With 200
// draws, missing a pattern that has a 30 in 100 share has a chance of 0.7 to the 200th power, so
// the random draw does not make the test flicker.
TEST_F(SwordmanFight, ThePatternsDrawnFollowTheirWeights) {
    struct Case {
        const char* name;
        std::vector<int> weights;
        std::set<int> drawn;
    };
    const Case cases[] = {{"no duel", {0, 1, 1}, {2, 3}}, {"no rush", {1, 1, 0}, {1, 2}}, {"all three", {40, 30, 30}, {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwordmanBossObj* boss = Bring<SwordmanBossObj>("305", false, [&](SwordmanBossObj& b) { b.patternProbability = c.weights; });
        ASSERT_NE(boss, nullptr);
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(boss->GetNextPattern());
        EXPECT_EQ(drawn, c.drawn);
        engine::GameObject::DestroyImmediate(boss->gameObject());
    }
}

TEST_F(SwordmanFight, TheEntranceHoldsTheStageAndTheCharacter) {
    SwordmanBossObj* boss = Swordman();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(run->TheStageRoot()->stopBoss);
    EXPECT_TRUE(run->playerObj->stopBoss);
}

TEST_F(SwordmanFight, TwoThrowsEachAfterItsOwnChargeThenIdle) {
    // Equal ends turn the random range into a fixed number, here two throws. The other tests fix
    // their counts in the same way.
    SwordmanBossObj* boss = Swordman([](SwordmanBossObj& b) { b.p2ThrowNum = {2, 2}; });
    ASSERT_NE(boss, nullptr);
    Begin(*boss, 2);
    int charges = 0;
    bool charging = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const bool now = Plays(*boss, "Pattern2_Charge");
            // The clip plays over many steps, so only the step on which it begins is counted.
            if (now && !charging) ++charges;
            charging = now;
            // p2AttackMaxCount falls back to 0 when the throws are over, while p2AttackCount keeps
            // its 2 for the check below.
            return boss->frame.patternOn && boss->p2AttackMaxCount == 0;
        },
        10));
    EXPECT_EQ(charges, 2);
    EXPECT_EQ(boss->p2AttackCount, 2);
    // By now a shot may still be flying or may be back already, so either list will do.
    EXPECT_FALSE(boss->usedBulletList.empty() && boss->unusedBulletList.empty()) << "the shots come from the pool";
}

TEST_F(SwordmanFight, EverySwordShotNewOrPooledLeavesAtOneHeightOverTheBoss) {
    struct Case {
        const char* name;
        void (SwordmanBossObj::*shot)();
    };
    const Case cases[] = {{"the level shot", &SwordmanBossObj::Shot1},
                          {"the aimed shot", &SwordmanBossObj::Shot},
                          {"the high shot", &SwordmanBossObj::Shot2}};
    SwordmanBossObj* boss = Swordman();
    ASSERT_NE(boss, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the first pass finds the pool empty and has a shot made, and the
        // second fires that same shot after it has been returned.
        for (const char* source : {"new", "pooled"}) {
            SCOPED_TRACE(source);
            const bool pooled = std::string(source) == "pooled";
            ASSERT_EQ(!boss->unusedBulletList.empty(), pooled);
            (boss->*c.shot)();
            ASSERT_EQ(boss->usedBulletList.size(), 1u);
            engine::GameObject* shot = boss->usedBulletList.back();
            EXPECT_NEAR(shot->transform().localPosition().y - boss->transform().localPosition().y, 0.3f, 1e-4f);
            // Back to the pool, as a shot that has flown out does.
            shot->SetActive(false);
            boss->DisableBulletObj(shot);
            if (pooled) {
                // The next case starts with a shot of its own.
                boss->unusedBulletList.clear();
                // The list let go of its pointer first, so the pool never holds a destroyed
                // object, and the next case finds the empty pool its first pass asserts.
                engine::GameObject::DestroyImmediate(shot);
            }
        }
    }
}

TEST_F(SwordmanFight, ARushWithNoBlitzReturnsAfterItsDelay) {
    SwordmanBossObj* boss = Swordman([](SwordmanBossObj& b) {
        b.p3BlitzCount = {0, 0};
        b.p3AfterDelay = 0.7f;
        b.p3MoveSpeed = 0;
    });
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->p3MoveSpeed, 1) << "a rush time of 0 plays the clip at speed 1";
    Begin(*boss, 3);
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern3_Rush"); }, 5));
    const float rushStart = engine::Time::fixedTime();
    float reach = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The character stands to the left, so the smallest x seen is the furthest point of
            // the rush.
            reach = std::min(reach, boss->transform().localPosition().x);
            return Plays(*boss, "Pattern3_Return");
        },
        5));
    EXPECT_LT(reach, -8) << "the rush carried it to the character";
    // The clips are looked at once a step, so their starts are known only to within a step. The
    // tolerance allows 1.65 to 1.75 seconds.
    EXPECT_NEAR(engine::Time::fixedTime() - rushStart, 1 + 0.7f, 0.05f) << "the rush in 1 s, then the delay";
    EXPECT_FALSE(Plays(*boss, "Pattern3_Blitz"));
    ASSERT_TRUE(RunUntil([&] { return boss->frame.patternOn; }, 5));
    EXPECT_NEAR(boss->transform().localPosition().x, 0, 1e-3f) << "home again";
}

TEST_F(SwordmanFight, ABlitzCountDrawnGivesThatManyStrikes) {
    SwordmanBossObj* boss = Swordman([](SwordmanBossObj& b) { b.p3BlitzCount = {3, 3}; });
    ASSERT_NE(boss, nullptr);
    Begin(*boss, 3);
    int strikes = 0;
    bool striking = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const bool now = Plays(*boss, "Pattern3_Blitz");
            // As with the charges, a strike counts when its clip begins, so three strikes need
            // three separate starts.
            if (now && !striking) ++strikes;
            striking = now;
            return boss->frame.patternOn;
        },
        15));
    EXPECT_EQ(strikes, 3);
    EXPECT_EQ(boss->pattern2BlitzMaxCount, 0) << "the next rush draws anew";
}

// A duel: every ring answered in time leaves the swordman groggy, each miss costs one slash of its
// attack, and the screen, camera and auto attack are the run's again after it.
TEST_F(SwordmanFight, TheDuelParriedGoesGroggyAndEachMissCostsASlash) {
    struct Case {
        const char* name;
        bool parry;
        bool autoAttack;
    };
    const Case cases[] = {{"all parried, auto attack on", true, true}, {"all missed, auto attack off", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwordmanBossObj* boss = Swordman([](SwordmanBossObj& b) {
            // Three rings in both cases, which gives the expected numbers below: 3 parries and no
            // loss, or 0 parries and three slashes.
            b.p1InputCountRandom = {3, 3};
            b.p1GroggyDuration = 1;
        });
        ASSERT_NE(boss, nullptr);
        CharacterObject& character = *run->playerObj;
        character.SetInvincibleOn(false);
        // Only the duel's slashes cost life here.
        character.autoDamageOn = false;
        character.life = character.maxLife;
        // The click is a toggle, so it is made only when the current state differs from the one
        // the case wants.
        if (GameUI::instance->autoAttackOn != c.autoAttack) GameUI::instance->AutoAttackClick();
        const engine::Decimal before = character.GetLife();
        Begin(*boss, 1);
        bool groggy = false;
        bool autoAttackPaused = false;
        bool immune = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (c.parry) ParryEveryRing();
                // These states last for only part of the duel and are gone when it ends, so each
                // one is latched on the step it is seen.
                groggy = groggy || Plays(*boss, "Groggy");
                immune = immune || boss->physicalImmune;
                autoAttackPaused = autoAttackPaused || (boss->timingButtonOn && !GameUI::instance->autoAttackOn);
                // Held still by the duel: nothing else reaches the character.
                character.SetInvincibleOn(false);
                return boss->frame.patternOn;
            },
            30));
        EXPECT_EQ(boss->p1AttackMaxCount, 3);
        EXPECT_EQ(boss->p1ParryingCount, c.parry ? 3 : 0);
        EXPECT_EQ(groggy, c.parry);
        EXPECT_TRUE(immune) << "physical hits took nothing in the duel";
        EXPECT_FALSE(boss->physicalImmune);
        EXPECT_TRUE(autoAttackPaused);
        EXPECT_EQ(GameUI::instance->autoAttackOn, c.autoAttack) << "as it was";
        const engine::Decimal lost = before - character.GetLife();
        // Life was filled up and other damage turned off beforehand, so the loss is exactly the
        // slashes: with an attack of 10, three misses would cost 30.
        EXPECT_EQ(lost, c.parry ? engine::Decimal(0) : boss->atk * engine::Decimal(3));
        EXPECT_FLOAT_EQ(scene->playerRoot->transform().localPosition().x, SwordmanBossObj::kPlayerRootX);
        EXPECT_FLOAT_EQ(scene->bossRoot->transform().localPosition().x, SwordmanBossObj::kBossRootFar);
        ExpectTheRunsOwnView();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the ring duel never slows time";
        // The next case brings its own boss with its own tuning, so this one has to be gone first.
        engine::GameObject::DestroyImmediate(boss->gameObject());
        acts.clear();
    }
}

// A swordman killed while its rings are out gives the run its own screen, camera, auto attack and
// character place back, and fights no more.
TEST_F(SwordmanFight, ADeathInTheDuelGivesTheRunItsViewBack) {
    // Five rings keep the duel going long enough for the boss to be killed while they are out.
    SwordmanBossObj* boss = Swordman([](SwordmanBossObj& b) { b.p1InputCountRandom = {5, 5}; });
    ASSERT_NE(boss, nullptr);
    if (!GameUI::instance->autoAttackOn) GameUI::instance->AutoAttackClick();
    Begin(*boss, 1);
    ASSERT_TRUE(RunUntil([&] { return boss->timingButtonOn; }, 10));
    // Taken in world space while the duel still holds the character. The death moves playerRoot
    // back to kPlayerRootX, and the character must not be carried along with it.
    const float characterX = run->playerObj->transform().position().x;
    // A skill's hit: the duel shrugs off physical ones.
    boss->life = engine::Decimal(1);
    boss->PlayerAttacked(10, AttackEffectObject::AttackType::SKILL, 0, 1, true, {}, -1);
    ASSERT_TRUE(boss->dead);
    // No step has run since the hit, so the death itself has to restore the view, not a coroutine
    // that comes later.
    ExpectTheRunsOwnView();
    EXPECT_TRUE(GameUI::instance->autoAttackOn);
    for (CircleTimerButton* ring : Duel().circleTimerButtonList) EXPECT_FALSE(ring->gameObject()->activeSelf()) << "no ring left";
    EXPECT_FLOAT_EQ(scene->playerRoot->transform().localPosition().x, SwordmanBossObj::kPlayerRootX);
    EXPECT_NEAR(run->playerObj->transform().position().x, characterX, 1e-4f) << "the character keeps its place";
    // The body is asked for through a handle after the wait, which gives null if the object was
    // destroyed, where the plain pointer would dangle.
    const engine::Handle<engine::GameObject> body(boss->gameObject());
    RunFor(3);
    // Still the one pattern that Begin drew.
    EXPECT_EQ(Count("pattern"), 1);
    ASSERT_NE(body.Get(), nullptr);
    EXPECT_FALSE(body.Get()->activeSelf()) << "retired";
}

TEST_F(SwordmanFight, TheRunsEndLetsAPatternFinishAndStartsNoOther) {
    SwordmanBossObj* boss = Swordman([](SwordmanBossObj& b) { b.p2ThrowNum = {2, 2}; });
    ASSERT_NE(boss, nullptr);
    Begin(*boss, 2);
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern2_Charge"); }, 5));
    // Called during the first charge, with both throws still to come, so the pattern has to finish
    // after the run's end.
    boss->GameEnd();
    ASSERT_TRUE(RunUntil([&] { return boss->p2AttackCount == 2 && boss->p2AttackMaxCount == 0; }, 10)) << "the throws go on";
    // Time for the loop to draw again if it were going to. Without this wait the count of 1 would
    // prove nothing.
    RunFor(3);
    EXPECT_EQ(Count("pattern"), 1);
    EXPECT_TRUE(boss->invincible);
}

}  // namespace
