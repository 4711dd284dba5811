// The tournament goblin of the sample pack in the sample Game scene: its three-way draw, the minion
// that every throw sends and its sighting, the charge of runners with its ready phase, speed, goal
// and return, the decoy's hit on a runner, and a death mid-charge.
#include "BossArena.h"

#include "bosses/TmGoblinBossObj.h"
#include "character/CharacterObject.h"
#include "character/PlayerDecoyObj.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/MapLimitObj.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using runtest::BossArena;

// Checks the goblin boss by starting its patterns by hand and stepping the scene until each phase
// shows. A standby of 100 keeps the boss's own loop quiet, so pattern 2 (the throw with its
// minion) and pattern 3 (the charge with its runners) run only when a test calls for them. Minions
// live beside the boss under the boss root and go back to a pool, while the four runners belong to
// the boss and are switched on and off. Most tests wait for bossAppear before starting a pattern.
class TmGoblinFight : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
        // As the boss map does: the charge crosses the screen's left edge.
        if (MapLimitObj* left = scene->mapLimitObjs[static_cast<std::size_t>(MapLimitObj::Location::LEFT)]) {
            // Left active, this limit would stand in the way of the charge, whose goal lies beyond
            // it.
            left->gameObject()->SetActive(false);
        }
    }
    // With a long standby the loop draws nothing by itself: the test starts each pattern.
    TmGoblinBossObj* Goblin(const std::function<void(TmGoblinBossObj&)>& tune = {}, float standby = 100) {
        return Bring<TmGoblinBossObj>("20301", false, [&](TmGoblinBossObj& g) {
            // Set before the tune function runs, so a test can still choose another standby there.
            g.standbyTime = standby;
            if (tune) tune(g);
        });
    }
    std::vector<TmGoblinbossP3Sub*> Minions() const {
        // The search starts at the boss root because minions are not children of the boss, and it
        // includes inactive objects, so pooled minions count too. A stable count therefore means
        // reuse.
        return scene->bossRoot->GetComponentsInChildren<TmGoblinbossP3Sub>(true);
    }
    static bool RunnerPlays(const TmGoblinbossP4Sub& runner, const char* state) {
        // A runner without an animator counts as not playing, so the check is false instead of a
        // null access.
        return runner.animator != nullptr && runner.animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(TmGoblinFight, AfterTwoEqualPatternsTheNextIsEitherOfTheOtherTwo) {
    TmGoblinBossObj* boss = Goblin();
    ASSERT_NE(boss, nullptr);
    struct Case {
        const char* name;
        int twice;
    };
    for (const Case& c : {Case{"after 3, 3", 3}, Case{"after 1, 1", 1}}) {
        SCOPED_TRACE(c.name);
        std::map<int, int> drawn;
        for (int i = 0; i < 300; ++i) {
            // Each draw starts from the same two equal patterns; without this the previous draw
            // would change the history.
            boss->frame.patternRecord = {c.twice, c.twice};
            ++drawn[boss->GetNextPattern()];
        }
        EXPECT_EQ(drawn.count(c.twice), 0u);
        ASSERT_EQ(drawn.size(), 2u);
        // 300 draws over two patterns give 150 each with a standard deviation of about 8.7, so 40
        // leaves ample room for chance.
        for (const auto& [pattern, times] : drawn) EXPECT_NEAR(times, 150, 40) << "pattern " << pattern;
    }
}

TEST_F(TmGoblinFight, EveryThrowSendsOneMinionFromBehindAlsoWithAPooledBulletOrMinion) {
    TmGoblinBossObj* boss = Goblin();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
    boss->StartPattern(2);
    // No frame has run since StartPattern, so the minion is sent within that call and not later
    // with the throw itself.
    ASSERT_EQ(Minions().size(), 1u) << "sent as the bullet is readied";
    TmGoblinbossP3Sub* minion = Minions().front();
    // Behind means larger x: the minion starts about 12 units to the right of the boss.
    EXPECT_NEAR(minion->transform().position().x - boss->transform().position().x, 12, 0.5f);
    EXPECT_EQ(minion->transform().parent(), boss->transform().parent()) << "it runs on its own";
    // The minion's attack is a whole number with the fraction cut off, so a final attack of 12.7
    // would give 12.
    EXPECT_EQ(minion->atk, boss->finalAtk.Truncate().ToInt32());
    EXPECT_TRUE(minion->moveOn);

    // The bullet comes back to the pool after its flight; the next throw takes it and sends one more minion.
    ASSERT_TRUE(RunUntil([&] { return !boss->unusedBulletList.empty() && boss->frame.patternOn; }, 6));
    boss->StartPattern(2);
    EXPECT_TRUE(boss->unusedBulletList.empty()) << "the pooled bullet was taken";
    // The first minion is still out and not in the pool, so this throw has to make a second one.
    EXPECT_EQ(Minions().size(), 2u);

    // A minion back in the pool is sent again, not a new one.
    boss->Pattern3SubBulletReturn(minion);
    // Returning a minion switches it off, and the next throw must switch the same object on again.
    EXPECT_FALSE(minion->gameObject()->activeSelf());
    // The next throw waits until the bullet is back and the pattern flag is set again, as before
    // the second throw.
    ASSERT_TRUE(RunUntil([&] { return !boss->unusedBulletList.empty() && boss->frame.patternOn; }, 6));
    boss->StartPattern(2);
    EXPECT_EQ(Minions().size(), 2u);
    EXPECT_TRUE(minion->gameObject()->activeSelf());
    // This list holds the returned minions; it is empty because the throw took the only one.
    EXPECT_TRUE(boss->p3SubBulletList.empty());
}

TEST_F(TmGoblinFight, ASightedMinionJumpsOnADrawUpTo49AndRunsOnAbove) {
    TmGoblinBossObj* boss = Goblin();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
    boss->StartPattern(2);
    ASSERT_EQ(Minions().size(), 1u);
    TmGoblinbossP3Sub* minion = Minions().front();
    engine::GameObject* sight = minion->tmGoblinbossP3SubRangeCheck->gameObject();
    // The sight object switches itself off once it has seen the character, which makes this a sign
    // that the sighting happened.
    ASSERT_TRUE(RunUntil([&] { return !sight->activeSelf(); }, 4)) << "it runs into sight of the character";
    // The draw behind this sighting is not known here: a jump sets gravity to 6 and running on
    // sets 8, so only the lower bound can be checked.
    EXPECT_GE(minion->m_rigidbody->gravityScale(), 6) << "under gravity once sighted";
    EXPECT_EQ(minion->clipNum, TmGoblinbossP3Sub::kJumpSound);

    struct Case {
        int r;
        bool jumps;
    };
    for (const Case& c : {Case{0, true}, Case{49, true}, Case{50, false}, Case{99, false}}) {
        SCOPED_TRACE(c.r);
        minion->jump = false;
        // Puts the minion back to running, so that a Jump state left by the previous case cannot
        // pass for this one's.
        minion->MoveStart();
        // Passing the number in replaces the random draw, so both sides of the border, 49 and 50,
        // can be tested exactly.
        minion->Jump(c.r);
        EXPECT_EQ(minion->jump, c.jumps);
        EXPECT_FLOAT_EQ(minion->m_rigidbody->gravityScale(), c.jumps ? 6 : 8);
        EXPECT_EQ(minion->animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"), c.jumps);
    }
}

TEST_F(TmGoblinFight, TheReadyPhaseStartsRunnersBelowTheSkipCountOneByOneAndArmsThemAtTheWarning) {
    struct Case {
        const char* name;
        float skip;
        // Runner i starts while i is below the skip count: with 2.5 these are 0, 1 and 2, so
        // three, and with 9 the four existing runners are the limit.
        int running;  // of the four runners
    };
    const Case cases[] = {{"none", 0, 0}, {"a fraction counts up", 2.5f, 3}, {"above the count", 9, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TmGoblinBossObj* boss = Goblin([&](TmGoblinBossObj& g) {
            g.p4SkipCount = c.skip;
            g.p4ReadyDelay = 0.5f;
            g.p4WarningDelay = 0.3f;
        });
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(boss->p4Sub.size(), 4u);
        ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
        // A value that arming never gives, so that any change shows the moment a runner is armed.
        for (TmGoblinbossP4Sub* runner : boss->p4Sub) runner->atk = -1;
        const float start = engine::Time::fixedTime();
        boss->StartPattern(3);
        std::vector<bool> ran(4, false);
        bool armedEarly = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                // Checked before the runners are sampled, so that arming in the same step as the
                // warning does not count as early.
                if (boss->p4WarningObj->activeSelf()) return true;
                for (std::size_t i = 0; i < 4; ++i) {
                    // Kept once seen, because a runner need not still be in the Run state when the
                    // warning comes.
                    ran[i] = ran[i] || RunnerPlays(*boss->p4Sub[i], "Run");
                    armedEarly = armedEarly || boss->p4Sub[i]->atk != -1;
                }
                return false;
            },
            4));
        EXPECT_FALSE(armedEarly) << "no runner is armed before the warning";
        // Each started runner adds one ready delay to the warning delay: three runners give 0.3 +
        // 3 * 0.5 = 1.8 seconds, none gives 0.3.
        EXPECT_NEAR(engine::Time::fixedTime() - start, 0.3f + 0.5f * static_cast<float>(c.running), 0.1f);
        for (std::size_t i = 0; i < 4; ++i) {
            // Runners beyond the skip count are present as well; they just do not run during the
            // ready phase.
            EXPECT_TRUE(boss->p4Sub[i]->gameObject()->activeSelf());
            EXPECT_EQ(ran[i], static_cast<int>(i) < c.running) << "runner " << i;
        }
        RunFor(0.2f);
        for (TmGoblinbossP4Sub* runner : boss->p4Sub) {
            // Arming covers all four runners, including those that never ran in the ready phase.
            EXPECT_EQ(runner->atk, boss->finalAtk.Truncate().ToInt32());
            EXPECT_TRUE(RunnerPlays(*runner, "RunAttack"));
        }
        EXPECT_TRUE(boss->bodyHitObj->gameObject()->activeSelf());
        // The body's hit keeps the fraction of the final attack, unlike the runners' whole number.
        EXPECT_FLOAT_EQ(boss->bodyHitObj->power, boss->finalAtk.ToFloat());
        engine::GameObject::DestroyImmediate(boss->gameObject());
    }
}

TEST_F(TmGoblinFight, TheChargeRunsAtOneDrawnSpeedToItsGoalAndReturnsHome) {
    TmGoblinBossObj* boss = Goblin([](TmGoblinBossObj& g) { g.p4AttackSpeed = {10, 30}; });
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
    // The charge moves this child object and not the boss's own transform, so positions are read
    // and compared here.
    engine::Transform& body = boss->bodyObj->transform();
    const float home = body.localPosition().x;
    boss->StartPattern(3);
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern4Attack"); }, 5));
    std::vector<float> steps;
    float last = body.localPosition().x;
    ASSERT_TRUE(RunUntil(
        [&] {
            const float x = body.localPosition().x;
            // Keeps only real moves that end short of the goal, because the step that reaches it
            // may be cut short.
            if (x != last && x > boss->p4AttackGoalX) steps.push_back(last - x);
            last = x;
            return x <= boss->p4AttackGoalX;
        },
        5));
    ASSERT_GT(steps.size(), 5u);
    // The first and last recorded steps are left out, and the rest must match each other, so the
    // speed is drawn once and not per frame.
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i], steps[1], 1e-4f) << "one speed for the charge";
    // Distance per step over time per step: 0.4 units in 0.02 seconds would be a speed of 20.
    const float speed = steps[1] / engine::Time::deltaTime();
    EXPECT_GE(speed, 10 - 0.5f);
    EXPECT_LE(speed, 30 + 0.5f);
    EXPECT_TRUE(boss->p4Sub[0]->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern4Return"); }, 1));
    EXPECT_FALSE(boss->p4Sub[0]->gameObject()->activeSelf()) << "the runners leave with the charge's end";
    EXPECT_FALSE(boss->bodyHitObj->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Idle"); }, 2)) << "the return's end idles the boss";
    // The charge moved the body to the left, so being back at the starting x depends on the return
    // clip.
    EXPECT_NEAR(body.localPosition().x, home, 1e-3f) << "carried home by the return clip";
}

TEST_F(TmGoblinFight, ABodyAlreadyPastItsGoalStaysAndTheChargeEndsAfterHalfASecond) {
    TmGoblinBossObj* boss = Goblin();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
    engine::Transform& body = boss->bodyObj->transform();
    engine::Vector3 past = body.localPosition();
    // The charge runs towards smaller x, so one unit below the goal is already past it.
    past.x = boss->p4AttackGoalX - 1;
    body.SetLocalPosition(past);
    const float start = engine::Time::fixedTime();
    // Starts the attack phase alone, without the ready phase, so the time measured is that of the
    // charge and its end wait.
    boss->frame.Start(boss->Pattern4AttackOn());
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern4Return"); }, 2));
    EXPECT_NEAR(engine::Time::fixedTime() - start, TmGoblinBossObj::kEndWait, 0.05f);
}

TEST_F(TmGoblinFight, ARunnerHitByTheDecoySwitchesOffForTheRestOfTheCharge) {
    TmGoblinBossObj* boss = Goblin();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
    engine::GameObject* decoy = engine::GameObject::Create("Decoy", scene->objectRoot);
    // The runner is handed this object's collider as if it had touched a decoy, so it carries the
    // tag, the component and a box of its own.
    decoy->tag = "PlayerDecoy";
    decoy->AddComponent<PlayerDecoyObj>();
    auto* decoyBox = decoy->AddComponent<engine::BoxCollider2D>();
    boss->StartPattern(3);
    TmGoblinbossP4Sub* runner = boss->p4Sub[1];
    // The ready phase has to switch the runner on first; otherwise its being off afterwards would
    // prove nothing.
    ASSERT_TRUE(RunUntil([&] { return runner->gameObject()->activeSelf(); }, 2));
    runner->OnTriggerEnter2D(decoyBox);
    EXPECT_FALSE(runner->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern4Attack"); }, 5));
    // Going over from the ready phase to the charge must not bring the hit runner back, while
    // runner 0, which was not hit, stays on.
    EXPECT_FALSE(runner->gameObject()->activeSelf());
    EXPECT_TRUE(boss->p4Sub[0]->gameObject()->activeSelf());
}

TEST_F(TmGoblinFight, AGoblinKilledMidChargeLeavesNothingArmedAndFightsNoMore) {
    TmGoblinBossObj* boss = Goblin();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
    boss->StartPattern(3);
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern4Attack"); }, 5));
    // Lets the last checks tell a switched-off body from a destroyed one.
    const engine::Handle<engine::GameObject> body(boss->gameObject());
    const float x = boss->bodyObj->transform().localPosition().x;
    Kill(*boss);
    ASSERT_TRUE(boss->dead);
    EXPECT_FALSE(boss->bodyHitObj->gameObject()->activeSelf());
    // The death has to end the runners itself, because the charge that would normally switch them
    // off never reaches its end.
    for (TmGoblinbossP4Sub* runner : boss->p4Sub) EXPECT_FALSE(runner->gameObject()->activeSelf());
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(boss->bodyObj->transform().localPosition().x, x) << "the charge stops where it was";
    EXPECT_TRUE(Plays(*boss, "Dead"));
    RunFor(2);
    ASSERT_NE(body.Get(), nullptr);
    EXPECT_FALSE(body.Get()->activeSelf()) << "retired";
    // The pattern started by hand is not counted, so zero means that the boss's own loop has drawn
    // none, before or after the death.
    EXPECT_EQ(Count("pattern"), 0);
}

}  // namespace
