// The goblin boss of the sample pack in the sample Game scene: its entrance, the approach with its
// retreats, slash and jump strike, the walk back, the throw, and a death in any of them.
#include "BossArena.h"

#include "bosses/GoblinBossObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using runtest::BossArena;

// Shared steps for the goblin tests: bringing the boss in, starting a chosen pattern and recording
// its approach. The character is invincible by default so that the boss's hits do not disturb the
// long waits; a test that counts hits switches this off.
class GoblinFight : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
    }
    GoblinBossObj* Goblin(const std::function<void(GoblinBossObj&)>& tune = {}, bool midBoss = false) {
        return Bring<GoblinBossObj>("301", midBoss, tune);
    }
    // Past the entrance, the loop let go, and pattern n started by hand.
    void Begin(GoblinBossObj& goblin, int pattern) {
        ASSERT_TRUE(RunUntil([&] { return goblin.bossAppear; }, 5));
        // patternOn comes back on when a pattern is over, and the tests wait for that to detect
        // its end. It is cleared before the start by hand so that such a wait cannot succeed on
        // the old value.
        goblin.frame.patternOn = false;
        goblin.StartPattern(pattern);
    }
    // The local x of each frame until the slash starts.
    std::vector<float> Approach(GoblinBossObj& goblin) {
        std::vector<float> xs;
        // The condition doubles as the recorder: it stores x each time it is checked, including
        // the frame on which the slash gets ready. That last sample is the boss already placed on
        // its goal, which Retreats relies on.
        RunUntil(
            [&] {
                xs.push_back(goblin.transform().localPosition().x);
                return Plays(goblin, "Pattern1AttackReady");
            },
            10);
        return xs;
    }
    // Turns back before the goal; the last step, set back onto the goal it passed, is none.
    static int Retreats(const std::vector<float>& xs) {
        int turns = 0;
        for (std::size_t i = 2; i + 1 < xs.size(); ++i) {
            if (xs[i] > xs[i - 1] && xs[i - 1] <= xs[i - 2]) ++turns;
        }
        return turns;
    }
};

TEST_F(GoblinFight, TheEntrancePlaysAppearHoldsTheStageAndStartsTheLoop) {
    GoblinBossObj* goblin = Goblin();
    ASSERT_NE(goblin, nullptr);
    EXPECT_TRUE(Plays(*goblin, "Appear")) << "the creation step's Idle does not cut the entrance short";
    EXPECT_EQ(Count("boss"), 1);
    // The entrance holds the stage and the character through two separate flags, so both are
    // checked.
    EXPECT_TRUE(run->TheStageRoot()->stopBoss);
    EXPECT_TRUE(run->playerObj->stopBoss);
    EXPECT_FALSE(goblin->bossAppear);
    ASSERT_TRUE(RunUntil([&] { return goblin->bossAppear; }, 5));
    EXPECT_TRUE(Plays(*goblin, "Idle"));
    EXPECT_TRUE(goblin->moveOn);
    // Four patterns without any start by hand show that the loop keeps drawing after the first one
    // ends.
    ASSERT_TRUE(RunUntil([&] { return Count("pattern") >= 4; }, 60)) << "the fight goes on by itself";
    for (int p : Patterns()) EXPECT_TRUE(p == 1 || p == 2) << p;
}

// Retreats belong to an approach that ends in a jump. Without a jump there are none, even at a
// back rate of 100. With one, moveBackCount draws are made at moveBackRate percent, and at least
// one retreat is kept: three draws at 100 give 3, two draws at 0 still give 1.
TEST_F(GoblinFight, TheApproachRetreatsOnlyBeforeAJumpAndEndsExactlyAtItsGoal) {
    struct Case {
        const char* name;
        float jumpRate;
        int backCount;
        int backRate;
        bool jump;
        int retreats;
    };
    const Case cases[] = {
        {"never jumps: straight to the goal", 0, 3, 100, false, 0},
        {"always jumps, no retreat draws: still one", 100, 0, 0, true, 1},
        {"always jumps, every draw a retreat", 100, 3, 100, true, 3},
        {"always jumps, no draw a retreat: one", 100, 2, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoblinBossObj* goblin = Goblin([&](GoblinBossObj& g) {
            g.p2JumpRate = c.jumpRate;
            g.moveBackCount = c.backCount;
            g.moveBackRate = c.backRate;
        });
        ASSERT_NE(goblin, nullptr);
        Begin(*goblin, 1);
        const std::vector<float> xs = Approach(*goblin);
        EXPECT_EQ(goblin->p1JumpOn, c.jump);
        // The planned number is compared only when a jump is drawn; for a straight approach the
        // recorded path alone decides.
        if (c.jump) {
            EXPECT_EQ(goblin->moveBackAllowed, c.retreats);
        }
        EXPECT_EQ(Retreats(xs), c.retreats) << ::testing::PrintToString(xs);
        const engine::Vector3 place = goblin->transform().localPosition();
        EXPECT_FLOAT_EQ(place.x, -goblin->moveDistance) << "a pass of the goal is set back onto it";
        EXPECT_EQ(place.z, 0);
        // The boss is removed at once so that the next case's goblin has the arena to itself.
        engine::GameObject::DestroyImmediate(goblin->gameObject());
    }
}

TEST_F(GoblinFight, ASlashWithAJumpStrikesFromTheAirThenWalksBackToItsPlace) {
    GoblinBossObj* goblin = Goblin([](GoblinBossObj& g) { g.p2JumpRate = 100; });
    ASSERT_NE(goblin, nullptr);
    Begin(*goblin, 1);
    ASSERT_TRUE(RunUntil([&] { return Plays(*goblin, "Pattern1Attack"); }, 10));
    // Pattern1AttackReady plays twice in this pattern, before the slash and again before the jump.
    // Waiting for Pattern1Attack first makes sure that this is the second one.
    ASSERT_TRUE(RunUntil([&] { return Plays(*goblin, "Pattern1AttackReady"); }, 5)) << "the jump gets ready";
    float rise = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The upward speed exists only in flight, so its peak is collected while waiting; read
            // after the strike has begun, it could already be gone.
            rise = std::max(rise, goblin->m_rigidbody->velocity().y);
            return Plays(*goblin, "Pattern1DoubleAttack");
        },
        5));
    EXPECT_GT(rise, 0) << "the jump's impulse lifts the boss";
    ASSERT_TRUE(RunUntil([&] { return Plays(*goblin, "Pattern1End"); }, 5));
    // The walk back is part of the pattern, so patternOn returns only after it. That makes this
    // the moment to check the final position.
    ASSERT_TRUE(RunUntil([&] { return goblin->frame.patternOn; }, 10));
    EXPECT_FLOAT_EQ(goblin->transform().localPosition().x, 0) << "the walk back ends on its place";
    EXPECT_EQ(goblin->transform().localPosition().z, 0);
}

TEST_F(GoblinFight, AThrownBulletHitsTheCharacterOnceAndGoesBackToThePool) {
    // An empty velocity list makes the throw use its fixed standard velocity, so the value checked
    // below does not depend on the pack's data.
    GoblinBossObj* goblin = Goblin([](GoblinBossObj& g) { g.bulletVelocityArray.clear(); });
    ASSERT_NE(goblin, nullptr);
    CharacterObject* character = run->playerObj;
    character->SetInvincibleOn(false);
    int ranged = 0;
    // The kind is compared so that other hits on the character, such as touching the boss, do not
    // count as the bullet's.
    run->onCharacterHit = [&](const std::string& kind, const engine::Decimal&, const engine::Decimal&) {
        ranged += kind == "RANGED" ? 1 : 0;
    };
    Begin(*goblin, 2);
    EXPECT_TRUE(Plays(*goblin, "Pattern3Ready"));
    // The bullet is taken out when the throw gets ready, before it is released, so it can be
    // picked up here and followed through its whole life.
    ASSERT_EQ(goblin->usedBulletList.size(), 1u);
    engine::GameObject* bullet = goblin->usedBulletList.back();
    auto* box = bullet->GetComponent<GoblinBossBullet>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Plays(*goblin, "Pattern3Attack"); }, 5));
    EXPECT_EQ(box->rigidbody->velocity(), (engine::Vector2{-17, 10})) << "with no velocity list the throw is the standard one";
    EXPECT_NE(bullet->transform().parent(), &goblin->transform()) << "the bullet no longer follows the boss";
    // The extra 0.2 s carries the run past the end of the bullet's lifetime, so a second hit would
    // have been counted and the return to the pool has happened.
    RunFor(GoblinBossBullet::kLifetime + 0.2f);
    EXPECT_EQ(ranged, 1) << "one hit per throw";
    EXPECT_FALSE(bullet->activeSelf());
    ASSERT_EQ(goblin->unusedBulletList.size(), 1u);
    EXPECT_TRUE(goblin->usedBulletList.empty());

    // The second throw has to wait for the first pattern to end, and clears patternOn as Begin
    // does.
    ASSERT_TRUE(RunUntil([&] { return goblin->frame.patternOn; }, 5));
    goblin->frame.patternOn = false;
    goblin->StartPattern(2);
    ASSERT_EQ(goblin->usedBulletList.size(), 1u);
    EXPECT_EQ(goblin->usedBulletList.back(), bullet) << "the next throw takes the pooled bullet";
    EXPECT_TRUE(goblin->unusedBulletList.empty());
}

// A dead boss fights no more: wherever it dies, "Dead" plays to its end and retires it, and no
// pattern, hit box or state follows. Each case is a fresh run, as the death ends it.
struct DeathCase {
    const char* name;
    // Pattern 0 starts nothing by hand: the boss is killed in the state it takes after its
    // entrance.
    int pattern;
    const char* state;
};

class GoblinDeath : public GoblinFight, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(GoblinDeath, ABossKilledInAnyPatternPlaysItsDeathToTheEndAndIsRetired) {
    const DeathCase& c = GetParam();
    // A certain jump is needed for the jumpStrike case, which otherwise might never reach its
    // state; the other cases work with it as well.
    GoblinBossObj* goblin = Goblin([](GoblinBossObj& g) { g.p2JumpRate = 100; });
    ASSERT_NE(goblin, nullptr);
    if (c.pattern > 0) {
        Begin(*goblin, c.pattern);
    } else {
        ASSERT_TRUE(RunUntil([&] { return goblin->bossAppear; }, 5));
    }
    ASSERT_TRUE(RunUntil([&] { return Plays(*goblin, c.state); }, 10));
    Kill(*goblin);
    ASSERT_TRUE(goblin->dead);
    EXPECT_EQ(Count("death"), 1);
    // The number of patterns so far is noted after the kill, so a later increase can only come
    // from a dead boss.
    const int drawn = Count("pattern");
    // The object is followed through a handle, which is checked for null before use, and not
    // through the goblin pointer, since the boss retires during the wait.
    const engine::Handle<engine::GameObject> body(goblin->gameObject());
    // The two waits bracket the death's length: at 0.6 s it must still play, and by 2.1 s it must
    // have ended and switched the boss off.
    RunFor(0.6f);
    EXPECT_TRUE(Plays(*goblin, "Dead")) << "nothing replaces the death";
    EXPECT_FALSE(goblin->atkEffectList[0]->gameObject()->activeSelf()) << "the slash box is off";
    RunFor(1.5f);
    ASSERT_NE(body.Get(), nullptr);
    EXPECT_FALSE(body.Get()->activeSelf()) << "the death's end retires the boss";
    EXPECT_EQ(Count("pattern"), drawn);
}

// The case names become part of the test names, which GoogleTest requires to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(EveryPattern, GoblinDeath,
                         ::testing::Values(DeathCase{"idle", 0, "Idle"}, DeathCase{"approaching", 1, "Pattern1Move"},
                                           DeathCase{"slashReady", 1, "Pattern1AttackReady"},
                                           DeathCase{"slashing", 1, "Pattern1Attack"},
                                           DeathCase{"jumpStrike", 1, "Pattern1DoubleAttack"},
                                           DeathCase{"walkingBack", 1, "Pattern1End"},
                                           DeathCase{"throwReady", 2, "Pattern3Ready"},
                                           DeathCase{"releasing", 2, "Pattern3Attack"}),
                         [](const ::testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.name); });

}  // namespace
