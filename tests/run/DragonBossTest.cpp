// The dragon of the sample pack in the sample Game scene: its bursts and their count, the aim line's
// timing, the three rushes facing in turn, the fly-over that speeds up past the middle, its pool of
// spare bullets, the run's end during the aim, and a death in any pattern.
#include "BossArena.h"

#include "bosses/DragonBoss.h"
#include "enemies/AttackWarningObj.h"
#include "enemies/EnemyLongAtk.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenAlpha.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using runtest::BossArena;

// Asks the animator itself for its current state on layer 0. A boss without an animator counts as
// in no state, so a wait on this runs out instead of crashing.
bool InState(const EnemyObject& boss, const char* state) {
    return boss.animator != nullptr && boss.animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Gives the tests a dragon whose own loop is stopped, so each test starts the pattern it wants and
// the wait for `patternOn` tells when that pattern is over.
class DragonFight : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        keepTheWayClear = true;
        // The character has to outlast long fights without dying, which would end the run under
        // the test.
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
    }
    // Past its entrance, with the loop let go.
    DragonBoss* Dragon(const std::function<void(DragonBoss&)>& tune = {}) {
        // `tune` goes in with the spawn so the drawn counts and delays are set before a pattern
        // starts. The result is null when the entrance isn't over in time, so callers assert on it
        // first.
        auto* boss = Bring<DragonBoss>("307", false, tune);
        if (boss == nullptr || !RunUntil([&] { return boss->bossAppear; }, 5)) return nullptr;
        boss->StopAllCoroutines();
        // Later waits take `patternOn` turning true as the pattern's end. Left true from the
        // entrance, it would let them pass at once.
        boss->frame.patternOn = false;
        return boss;
    }
    void Begin(DragonBoss& boss, int n) {
        // The boss keeps this function after `Begin` returns, so `n` is captured by value.
        boss.frame.nextPattern = [n] { return n; };
        // Counted before the start, so only a pattern begun by this call ends the wait.
        const int drawn = Count("pattern");
        boss.PatternStart();
        ASSERT_TRUE(RunUntil([&] { return Count("pattern") > drawn; }, 5));
    }
    // The bursts of one pattern 1, up to its rushes.
    int Bursts(DragonBoss& boss) {
        // Counts the moments the attack clip begins, not the frames it plays: frames of no, yes,
        // yes, no, yes make 2 bursts.
        int bursts = 0;
        bool firing = false;
        RunUntil(
            [&] {
                const bool now = Plays(boss, "Pattern1Attack");
                if (now && !firing) ++bursts;
                firing = now;
                return Plays(boss, "Pattern2");
            },
            30);
        return bursts;
    }
};

TEST_F(DragonFight, APatternOneFiresItsDrawnNumberOfBurstsThenRushes) {
    struct Case {
        const char* name;
        // The lowest and highest draw, both included: {1, 3} may give 1, 2 or 3. A draw of 0 still
        // fires one burst.
        std::array<int, 2> bursts;
        std::set<int> counts;
    };
    const Case cases[] = {{"none drawn is one", {0, 0}, {1}}, {"exactly two", {2, 2}, {2}}, {"one to three", {1, 3}, {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragonBoss* boss = Dragon([&](DragonBoss& d) {
            d.p1AddAttackNum = c.bursts;
            d.p1WarningTime = 0.3f;
            d.p1AfterDelay = 0.1f;
        });
        ASSERT_NE(boss, nullptr);
        std::set<int> counts;
        for (int i = 0; i < 8; ++i) {
            // `Bursts` returns as the rushes begin, with that pattern still running. It has to be
            // stopped or it would play on into the next round.
            boss->StopAllCoroutines();
            boss->Pattern1Start();
            counts.insert(Bursts(*boss));
        }
        // Equal sets ask for two things: no count outside the range, and each count inside it seen
        // at least once in the eight rounds.
        EXPECT_EQ(counts, c.counts);
        engine::GameObject::DestroyImmediate(boss->gameObject());
    }
}

TEST_F(DragonFight, TheAimLineTracksThenFreezesAndFadesOnlyWhenItHasTheTime) {
    struct Case {
        const char* name;
        float warning;
        // Seconds from the start of the aim until the line stops tracking. A 1.5 s warning freezes
        // at 0.9, leaving 0.6 for the 0.5 s fade; a 0.5 s warning tracks to its end and has no
        // room for one.
        float frozenAfter;
        bool fades;
        // The warning plus the 0.3 s attack delay set below: 1.8 s and 0.8 s.
        float burstAfter;
    };
    const Case cases[] = {{"long warning", 1.5f, 0.9f, true, 1.5f + 0.3f}, {"short warning", 0.5f, 0.5f, false, 0.5f + 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragonBoss* boss = Dragon([&](DragonBoss& d) {
            d.p1WarningTime = c.warning;
            d.p1AttackDelay = 0.3f;
            d.p1AddAttackNum = {0, 0};
        });
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(boss->attackWarning, nullptr);
        boss->Pattern1Start();
        ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern1"); }, 3));
        const float start = engine::Time::fixedTime();
        ASSERT_TRUE(boss->attackWarning->searchOn) << "tracking the character";
        ASSERT_TRUE(RunUntil([&] { return !boss->attackWarning->searchOn; }, 3));
        EXPECT_NEAR(engine::Time::fixedTime() - start, c.frozenAfter, 0.05f);
        engine::TweenAlpha* fade = boss->attackWarning->tweenAlpha;
        ASSERT_NE(fade, nullptr);
        // The fade is told by its duration. 0.5 is exact as a float, so comparing with == holds.
        EXPECT_EQ(fade->duration == 0.5f, c.fades);
        ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern1Attack"); }, 3));
        EXPECT_NEAR(engine::Time::fixedTime() - start, c.burstAfter, 0.05f);
        EXPECT_LT(boss->attackDirection.x, 0) << "aimed back at the character";
        EXPECT_NEAR(boss->attackDirection.Magnitude(), 1, 1e-4f);
        engine::GameObject::DestroyImmediate(boss->gameObject());
    }
}

TEST_F(DragonFight, TheThreeRushesFaceInTurnAtDrawnHeightsThenItFliesHome) {
    DragonBoss* boss = Dragon([](DragonBoss& d) {
        d.p2WarningTime = 0.3f;
        d.p2WarningDelay = 0.1f;
    });
    ASSERT_NE(boss, nullptr);
    // Pattern 2 is started directly, not reached through pattern 1, so its rush count is set by
    // hand.
    boss->p2AttackCount = 0;
    boss->Pattern2Start();
    std::vector<float> bodies, lines;
    // The rush clips alternate, so each rush starts where the clip playing changes.
    int rushing = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const int now = Plays(*boss, "Pattern2Attack1") ? 1 : Plays(*boss, "Pattern2Attack2") ? 2 : 0;
            // Clips seen as 0, 1, 1, 2, 1 record three rushes: at the first 1, at the 2 and at the
            // last 1. Facing is read at that moment, before the next rush turns the body.
            if (now != 0 && now != rushing) {
                bodies.push_back(boss->bodyObj->transform().localScale().x);
                lines.push_back(boss->attackWarning->transform().localScale().x);
                EXPECT_TRUE(boss->attackColliderObj->gameObject()->activeSelf()) << "the rush box is out";
                const float y = boss->bodyObj->transform().localPosition().y;
                EXPECT_TRUE(y == -3 || y == 0.5f) << y;
            }
            rushing = now;
            return Plays(*boss, "Pattern2ReturnIdle");
        },
        20));
    // Comparing whole vectors also fixes the number of rushes at three.
    EXPECT_EQ(bodies, (std::vector<float>{0.8f, -0.8f, 0.8f}));
    EXPECT_EQ(lines, (std::vector<float>{1, -1, 1}));
    EXPECT_FALSE(boss->attackColliderObj->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return boss->frame.patternOn; }, 10));
    EXPECT_EQ(boss->transform().localPosition(), boss->returnPosition[3]) << "home";
    EXPECT_FLOAT_EQ(boss->transform().localScale().x, 1);
}

TEST_F(DragonFight, TheFlyOverSpeedsUpPastTheMiddleAndItsShotsReuseSpareBullets) {
    DragonBoss* boss = Dragon([](DragonBoss& d) {
        // Equal ends leave the draw one possible value, so the shots' timing is the same on each
        // run.
        d.p3FirstAttackDelayRandom = {0.2f, 0.2f};
        d.p3AttackDelayRandom = {0.3f, 0.3f};
    });
    ASSERT_NE(boss, nullptr);
    // A burst bullet that ended waits among the spare bullets.
    boss->attackDirection = {-1, 0, 0};
    // The dragon is passed as a parameter, not captured: a coroutine's frame keeps its parameters,
    // while captures would go with the temporary lambda.
    boss->StartCoroutine([](DragonBoss& d) -> engine::Routine {
        d.Attack();
        co_return;
    }(*boss));
    ASSERT_NE(boss->bullet[0], nullptr);
    boss->bullet[0]->GetComponent<EnemyLongAtk>()->DisableObj();
    ASSERT_EQ(boss->unusedBulletList, std::vector<engine::GameObject*>{boss->bullet[0]});
    boss->StopAllCoroutines();
    Begin(*boss, 2);
    float lastX = 0;
    // If a side is never sampled its speed stays at -1, and the checks below fail.
    float before = -1, after = -1;
    bool reused = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const float x = boss->transform().localPosition().x;
            const float step = lastX - x;
            // Only leftward movement while the shots run is measured. A move of 0.2 in a 0.02 s
            // frame reads as a speed of 10.
            if (!boss->p3AttackCoroutine.IsNone() && lastX > x) {
                // Speed is read right of 2 and left of -4; the stretch between, where it changes,
                // is left out.
                if (boss->transform().position().x > 2) before = step / engine::Time::deltaTime();
                if (boss->transform().position().x < -4) after = step / engine::Time::deltaTime();
            }
            // Latched, since the bullet may end and return to the list before the fly-over does.
            reused = reused || (boss->bullet[0]->activeSelf() && boss->unusedBulletList.empty());
            lastX = x;
            return x <= -20;
        },
        15));
    EXPECT_NEAR(before, boss->p3MoveSpeed, 0.5f);
    EXPECT_GT(after, boss->p3MoveSpeed + 10) << "faster past the middle";
    EXPECT_TRUE(reused) << "a fly-over shot took the spare bullet";
    ASSERT_TRUE(RunUntil([&] { return boss->frame.patternOn; }, 10));
    EXPECT_EQ(boss->transform().localPosition(), boss->returnPosition[3]);
}

TEST_F(DragonFight, TheRunsEndDuringTheAimLetsTheBurstFireAndStartsNoOther) {
    // Three bursts are drawn so that two more would follow if the run went on; with one, their
    // absence would prove nothing.
    DragonBoss* boss = Dragon([](DragonBoss& d) { d.p1AddAttackNum = {3, 3}; });
    ASSERT_NE(boss, nullptr);
    Begin(*boss, 1);
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern1"); }, 3));
    boss->GameEnd();
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern1Attack"); }, 5)) << "the burst still fires";
    RunFor(5);
    EXPECT_FALSE(Plays(*boss, "Pattern1ReAttackReady"));
    EXPECT_FALSE(Plays(*boss, "Pattern2"));
    // The one pattern is the one `Begin` started.
    EXPECT_EQ(Count("pattern"), 1);
}

// A dead dragon fights no more: wherever it dies, "Dead" plays to its end and retires it, and no
// pattern follows. Each case is a fresh run, as the death ends it.
struct DragonDeathCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Pattern 1 runs on into the rushes and the flight home, so those states are reached through 1
    // as well.
    int pattern;
    const char* state;
};

class DragonDeath : public DragonFight, public ::testing::WithParamInterface<DragonDeathCase> {};

TEST_P(DragonDeath, ADragonKilledInAnyPatternPlaysItsDeathToTheEndAndIsRetired) {
    const DragonDeathCase& c = GetParam();
    // A single burst keeps the way to the rush states short.
    DragonBoss* boss = Dragon([](DragonBoss& d) { d.p1AddAttackNum = {1, 1}; });
    ASSERT_NE(boss, nullptr);
    Begin(*boss, c.pattern);
    ASSERT_TRUE(RunUntil([&] { return InState(*boss, c.state); }, 20));
    Kill(*boss);
    ASSERT_TRUE(boss->dead);
    // Taken after the kill, so a pattern drawn by a dead dragon would raise it.
    const int drawn = Count("pattern");
    // A handle can be asked later whether the object still exists: retiring should leave it
    // inactive, not destroyed.
    const engine::Handle<engine::GameObject> body(boss->gameObject());
    RunFor(0.6f);
    EXPECT_TRUE(Plays(*boss, "Dead")) << "nothing replaces the death";
    EXPECT_FALSE(boss->attackColliderObj->gameObject()->activeSelf());
    RunFor(2);
    ASSERT_NE(body.Get(), nullptr);
    EXPECT_FALSE(body.Get()->activeSelf()) << "the death's end retires the boss";
    EXPECT_EQ(Count("pattern"), drawn);
}

INSTANTIATE_TEST_SUITE_P(EveryPattern, DragonDeath,
                         ::testing::Values(DragonDeathCase{"aiming", 1, "Pattern1"}, DragonDeathCase{"bursting", 1, "Pattern1Attack"},
                                           DragonDeathCase{"rushWarning", 1, "Pattern2"},
                                           DragonDeathCase{"rushing", 1, "Pattern2Attack1"},
                                           DragonDeathCase{"flyingHome", 1, "Pattern2ReturnIdle"},
                                           DragonDeathCase{"flyOver", 2, "Pattern3Attack"}),
                         [](const ::testing::TestParamInfo<DragonDeathCase>& info) { return std::string(info.param.name); });

}  // namespace
