// The raven of the sample pack in the sample Game scene: its draw, the aimed volley and its return,
// the trap pair, the falling shot that breaks the track and what may follow it, the platform run
// with its strip, carry and scroll, and a death in any of them.
#include "BossArena.h"

#include "bosses/RavenBoss.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyLongAtk.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/BlockObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace {

using runtest::BossArena;

bool InState(const EnemyObject& boss, const char* state) {
    return boss.animator != nullptr && boss.animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

class RavenFight : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        keepTheWayClear = true;
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
    }
    // Past its entrance, with the loop let go: the test starts what it looks at.
    RavenBoss* Raven(const std::function<void(RavenBoss&)>& tune = {}) {
        auto* raven = Bring<RavenBoss>("304", false, tune);
        if (raven == nullptr || !RunUntil([&] { return raven->bossAppear; }, 5)) return nullptr;
        raven->StopAllCoroutines();
        raven->frame.patternOn = false;
        return raven;
    }
    // The pattern the loop draws next is n.
    static void Next(RavenBoss& raven, int n) {
        raven.frame.nextPattern = [n] { return n; };
    }
    static bool Home(const RavenBoss& raven) { return engine::Vector3::Distance(raven.transform().localPosition(), {}) < 1e-4f; }
    StageRoot& Stage() { return *run->TheStageRoot(); }
    engine::Transform& PlayerRoot() { return scene->playerRoot->transform(); }
    static float BoxWidth(const TrapBlockObj& trap) { return trap.GetComponent<engine::BoxCollider2D>()->size().x; }
};

TEST_F(RavenFight, TheRavenFightsOverARunningStageAndDrawsTheVolleyTheRunOrTheFall) {
    RavenBoss* raven = Bring<RavenBoss>("304");
    ASSERT_NE(raven, nullptr);
    EXPECT_TRUE(Plays(*raven, "Appear"));
    EXPECT_FLOAT_EQ(run->playerObj->moveFrontMaxX, 7);
    EXPECT_FLOAT_EQ(run->playerObj->moveBasicPositionForce, 40);
    ASSERT_TRUE(RunUntil([&] { return Count("pattern") >= 1; }, 6));
    EXPECT_FALSE(Stage().stopBoss) << "the raven does not hold the stage";
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(raven->GetNextPattern());
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

// Every volley bullet reports its end once, whatever ends it; the three-way shot's bullets report
// too, but only the volley's bring the raven home, and it comes home once.
TEST_F(RavenFight, AVolleyFlyingHomeCountsOnlyItsOwnBulletsEnds) {
    RavenBoss* raven = Raven([](RavenBoss& r) { r.p1ShotDelay = 0.3f; });
    ASSERT_NE(raven, nullptr);
    ASSERT_EQ(raven->p1AttackObjs.size(), 3u);
    Next(*raven, 1);
    raven->PatternStart();
    ASSERT_TRUE(RunUntil([&] { return raven->p1BulletReady == 3; }, 10));
    // The character runs into a gathered bullet before the volley: it ends there, and flies again.
    raven->p1AttackObjs[0]->GetComponent<EnemyLongAtk>()->DisableObj();
    ASSERT_TRUE(RunUntil([&] { return raven->p1VolleyOn; }, 10));
    const engine::Vector3 swoop = raven->transform().localPosition();
    EXPECT_NEAR(swoop.x, -6, 1e-3f);
    EXPECT_NEAR(swoop.y, -1.4f, 1e-3f);
    // A three-way shot now: its three bullets end at once, and the raven stays low.
    raven->Pattern1Attack_();
    for (AttackEffectObject* shot : raven->pattern1BeforeEffectObjects) {
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(shot->shot);
        static_cast<EnemyLongAtk*>(shot)->DisableObj();
    }
    EXPECT_EQ(raven->p1BulletAttack, 0);
    RunFor(0.2f);
    EXPECT_NEAR(raven->transform().localPosition().x, -6, 1e-3f) << "no return before the volley is spent";
    const int drawn = Count("pattern");
    ASSERT_TRUE(RunUntil([&] { return Count("pattern") > drawn; }, 15));
    EXPECT_EQ(raven->p1BulletAttack, 3);
    EXPECT_EQ(Count("pattern"), drawn + 1) << "one return, one next pattern";
    EXPECT_TRUE(Home(*raven));
    for (engine::GameObject* bullet : raven->p1AttackObjs) EXPECT_FALSE(bullet->activeSelf());
}

TEST_F(RavenFight, TheTrapsOfAPairLieOnTwoLevelsAndTheirCollidersFitTheirWidth) {
    struct Case {
        int tiles;
        float collider;
    };
    const Case cases[] = {{1, 0.8f}, {2, 1.6f}, {3, 1.6f}, {4, 2.4f}};
    RavenBoss* raven = Raven();
    ASSERT_NE(raven, nullptr);
    std::set<bool> downSeen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles);
        raven->p2TrapWidthRandom = {c.tiles, c.tiles + 1};
        for (int pair = 0; pair < 8; ++pair) {
            raven->Pattern2AfterP3();
            raven->Pattern2Attack();
            raven->Pattern2Attack();
            const TrapBlockObj* first = raven->pattern2EffectObject;
            const TrapBlockObj* second = raven->pattern2EffectObject2;
            ASSERT_NE(first, nullptr);
            ASSERT_NE(second, nullptr);
            const bool firstOnGround = std::fabs(first->transform().position().y - RavenBoss::kGroundTrapY) < 1e-4f;
            const TrapBlockObj* ground = firstOnGround ? first : second;
            const TrapBlockObj* raised = firstOnGround ? second : first;
            EXPECT_NEAR(ground->transform().position().y, RavenBoss::kGroundTrapY, 1e-4f);
            EXPECT_NEAR(raised->transform().position().y, raven->p2TrapPositionY, 1e-4f) << "the other level";
            EXPECT_EQ(ground->damageDirection, TrapBlockObj::DamageDirection::UP) << "a ground trap faces up";
            downSeen.insert(raised->damageDirection == TrapBlockObj::DamageDirection::DOWN);
            EXPECT_NEAR(BoxWidth(*first), c.collider, 1e-4f);
            EXPECT_NEAR(BoxWidth(*second), c.collider, 1e-4f);
            EXPECT_EQ(raven->firstTrapPosition, -1);
            EXPECT_EQ(first->transform().parent(), &Stage().transform()) << "the traps scroll with the stage";
        }
    }
    EXPECT_EQ(downSeen, (std::set<bool>{false, true})) << "a raised trap faces either way";
}

TEST_F(RavenFight, AfterAFallingShotTheTrapsComeAQuarterOfTheTimeTheVolleyAQuarterAndNothingAHalf) {
    RavenBoss* raven = Raven();
    ASSERT_NE(raven, nullptr);
    int traps = 0, volleys = 0, none = 0;
    const int fights = 800;
    for (int i = 0; i < fights; ++i) {
        raven->Pattern3Start();
        raven->Pattern3NextCheck();
        if (Plays(*raven, "Pattern2Ready")) {
            ++traps;
        } else if (Plays(*raven, "Pattern1_afterP3")) {
            ++volleys;
        } else {
            ++none;
        }
    }
    EXPECT_NEAR(traps / static_cast<double>(fights), 0.25, 0.05);
    EXPECT_NEAR(volleys / static_cast<double>(fights), 0.25, 0.05);
    EXPECT_NEAR(none / static_cast<double>(fights), 0.5, 0.05);
}

// The shot falls onto the track, opens its break box and takes out the ground blocks it reaches.
TEST_F(RavenFight, TheFallingShotBreaksTheGroundWhereItLands) {
    RavenBoss* raven = Raven([](RavenBoss& r) { r.p3BreakWidthRandom = {3.2f, 3.2f}; });
    ASSERT_NE(raven, nullptr);
    keepTheWayClear = false;
    // The track stands still under the shot.
    Stage().MoveStop();
    std::vector<engine::GameObject*> ground;
    for (engine::BoxCollider2D* box : Stage().gameObject()->GetComponentsInChildren<engine::BoxCollider2D>()) {
        if (box->gameObject()->tag == "Ground" && box->gameObject()->activeInHierarchy()) ground.push_back(box->gameObject());
    }
    ASSERT_FALSE(ground.empty());
    Next(*raven, 3);
    raven->PatternStart();
    ASSERT_TRUE(RunUntil([&] { return raven->pattern3EffectObject != nullptr && raven->pattern3EffectObject->mode == 2; }, 10));
    const float x = raven->pattern3EffectObject->transform().position().x;
    ASSERT_TRUE(RunUntil([&] { return !raven->pattern3EffectObject->gameObject()->activeSelf(); }, 2));
    int broken = 0;
    for (engine::GameObject* block : ground) broken += block->activeSelf() ? 0 : 1;
    EXPECT_GT(broken, 0) << "a gap where the shot landed, x " << x;
    EXPECT_LT(broken, static_cast<int>(ground.size())) << "and only there";
}

class RavenPlatformRun : public RavenFight {
protected:
    // The run's scroll as the platform run finds it.
    void Scroll(float speed, float buff, int clearMap) {
        Stage().moveSpeed = speed;
        Stage().moveSpeedBuff = buff;
        Stage().clearMap = clearMap;
        Stage().mapSpeedDebuff = 0.5f;
    }
    // Its walls too: the character, playing no input, never jumps them, and a wall stops the
    // scroll the run is about.
    void ClearTheWay() override {
        RavenFight::ClearTheWay();
        for (BlockObject* block : scene->stageRoot->gameObject()->GetComponentsInChildren<BlockObject>()) {
            const BlockData::BlockType type = block->GetBlockType();
            if (type == BlockData::BlockType::WALL || type == BlockData::BlockType::BREAK) block->gameObject()->SetActive(false);
        }
    }
    // Back home and idle.
    bool Done(const RavenBoss& raven) { return raven.frame.patternOn; }
    void Begin(RavenBoss& raven) {
        // Far ahead, so that its platforms, which the character would have to jump, do not reach
        // the character before the run's end: only the run's own scroll stops and starts.
        scene->bossRoot->transform().SetLocalPosition({4, 0.4f, 0});
        // The character, playing no input, would drop into the maps' gaps and face their far
        // sides: its body is held at its height over them instead.
        run->playerObj->m_rigidbody->SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
        run->playerObj->m_rigidbody->SetVelocity({0, 0});
        Next(raven, 2);
        raven.PatternStart();
        ASSERT_TRUE(RunUntil([&] { return !raven.p4AttackCoroutine.IsNone(); }, 5));
    }
};

TEST_F(RavenPlatformRun, ARunLaidToItsEndScrollsAtItsSpeedAndGivesTheOldScrollBack) {
    RavenBoss* raven = Raven([](RavenBoss& r) {
        r.p4BlockCreateCount = 3;
        r.p4BlockWidthRandom = {3, 4};
        r.p4BlockDelayRandom = {0.5f, 0.5f};
        // The character never reaches it.
        r.p4PlayerMoveSpeed = 0;
    });
    ASSERT_NE(raven, nullptr);
    Scroll(9, 0.7f, 4);
    Begin(*raven);
    EXPECT_FLOAT_EQ(Stage().GetNowMoveSpeed(), raven->p4RunSpeed - 0.5f) << "the run speed less the map debuff";
    std::size_t checked = 0;
    bool stopped = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            stopped = stopped || !Stage().moveOn;
            const auto& platforms = raven->pattern4EffectObjectList;
            if (platforms.size() > checked && platforms.back()->gameObject()->activeSelf()) {
                checked = platforms.size();
                const RavenBossEdgeBlockObj& first = *platforms.front();
                const RavenBossEdgeBlockObj& newest = *platforms.back();
                // The distance plus half of each width counted in tiles, not world units.
                const float length = newest.transform().position().x - first.transform().position().x + (3 + 3) / 2.0f;
                EXPECT_NEAR(BoxWidth(*raven->pattern4TrapObject), length, 1e-3f) << checked << " platforms";
                EXPECT_EQ(newest.transform().parent(), &Stage().transform());
            }
            return !raven->p4Running;
        },
        15));
    EXPECT_EQ(checked, 3u);
    EXPECT_FALSE(raven->p4CreateBlockEnd);
    EXPECT_FALSE(stopped) << "without a knock-back the scroll never stops";
    EXPECT_FLOAT_EQ(Stage().moveSpeed, 9);
    EXPECT_FLOAT_EQ(Stage().moveSpeedBuff, 0.7f);
    ASSERT_TRUE(RunUntil([&] { return Done(*raven); }, 5));
    EXPECT_TRUE(Home(*raven));
    EXPECT_FALSE(raven->pattern4TrapObject->gameObject()->activeSelf()) << "the strip goes at the end";
}

TEST_F(RavenPlatformRun, ACountOfNoPlatformsLaysOne) {
    RavenBoss* raven = Raven([](RavenBoss& r) {
        r.p4BlockCreateCount = 0;
        r.p4PlayerMoveSpeed = 0;
    });
    ASSERT_NE(raven, nullptr);
    Begin(*raven);
    ASSERT_TRUE(RunUntil([&] { return Done(*raven); }, 15));
    EXPECT_EQ(raven->pattern4EffectObjectList.size(), 1u);
    EXPECT_EQ(raven->p4BlockCreateCount, 1);
}

// Carried to the raven on the track, the character changes nothing; standing on a platform there,
// it stops the platforms and the scroll and knocks the raven home, and is carried back.
TEST_F(RavenPlatformRun, OnlyACharacterStandingOnAPlatformNearTheRavenKnocksItBack) {
    RavenBoss* raven = Raven([](RavenBoss& r) {
        r.p4BlockCreateCount = 30;
        r.p4BlockDelayRandom = {0.4f, 0.4f};
        r.p4PlayerMoveSpeed = 6;
        r.p4KnockbackDelay = 0.3f;
    });
    ASSERT_NE(raven, nullptr);
    CharacterObject& character = *run->playerObj;
    Scroll(9, 0, 0);
    Begin(*raven);
    ASSERT_TRUE(RunUntil([&] { return PlayerRoot().position().x >= raven->transform().position().x - 3; }, 10));
    RunFor(0.5f);
    ASSERT_LE(character.transform().position().y, -3) << "on the track";
    EXPECT_FALSE(raven->p4CreateBlockEnd);
    EXPECT_TRUE(Stage().moveOn);
    // Up on a platform's height.
    character.transform().SetPosition(character.transform().position() + engine::Vector3{0, 1.6f, 0});
    // It stands there, held as it is over the gaps.
    ASSERT_TRUE(RunUntil(
        [&] {
            character.SetIsGrounded(true);
            return raven->p4CreateBlockEnd;
        },
        1));
    const std::size_t laid = raven->pattern4EffectObjectList.size();
    EXPECT_FALSE(Stage().moveOn) << "the scroll stops";
    ASSERT_TRUE(RunUntil([&] { return !raven->p4Running; }, 10));
    EXPECT_EQ(raven->pattern4EffectObjectList.size(), laid) << "no platform after the knock-back";
    EXPECT_FLOAT_EQ(PlayerRoot().localPosition().x, RavenBoss::kPlayerRootX) << "carried back";
    EXPECT_TRUE(Stage().moveOn) << "and the scroll resumes";
    EXPECT_FLOAT_EQ(Stage().moveSpeed, 9);
    ASSERT_TRUE(RunUntil([&] { return Done(*raven); }, 5));
    EXPECT_TRUE(Home(*raven));
}

// Played by the class that swings and walks on by itself, whose swings leave the scroll as it was.
class RavenPlatformDeathBesideTheOwnSwingClass : public RavenPlatformRun {
protected:
    RavenPlatformDeathBesideTheOwnSwingClass() { characterTemplate = kOwnSwingCharacter; }
};

TEST_F(RavenPlatformDeathBesideTheOwnSwingClass, ADeathInTheRunGivesTheScrollAndTheCharactersPlaceBack) {
    RavenBoss* raven = Raven([](RavenBoss& r) {
        r.p4BlockCreateCount = 30;
        r.p4PlayerMoveSpeed = 3;
    });
    ASSERT_NE(raven, nullptr);
    Scroll(9, 0.7f, 2);
    Begin(*raven);
    RunFor(1);
    ASSERT_GT(PlayerRoot().localPosition().x, RavenBoss::kPlayerRootX + 1) << "carried forward";
    const std::size_t laid = raven->pattern4EffectObjectList.size();
    const float characterX = run->playerObj->transform().position().x;
    raven->midBoss = true;
    Kill(*raven);
    ASSERT_TRUE(raven->dead);
    EXPECT_FLOAT_EQ(Stage().moveSpeed, 9);
    EXPECT_FLOAT_EQ(Stage().moveSpeedBuff, 0.7f);
    EXPECT_FALSE(raven->pattern4TrapObject->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PlayerRoot().localPosition().x, RavenBoss::kPlayerRootX);
    EXPECT_NEAR(run->playerObj->transform().position().x, characterX, 1e-4f) << "the character keeps its place";
    RunFor(2);
    EXPECT_EQ(raven->pattern4EffectObjectList.size(), laid) << "no platform after the death";
    EXPECT_FLOAT_EQ(PlayerRoot().localPosition().x, RavenBoss::kPlayerRootX) << "no carry after the death";
}

// A dead raven fights no more: wherever it dies, "Dead" plays to its end and retires it, and no
// pattern follows. Each case is a fresh run, as the death ends it.
struct RavenDeathCase {
    const char* name;
    int pattern;
    std::function<bool(const RavenBoss&)> reached;
};

class RavenDeath : public RavenFight, public ::testing::WithParamInterface<RavenDeathCase> {};

TEST_P(RavenDeath, ARavenKilledInAnyPatternPlaysItsDeathToTheEndAndIsRetired) {
    const RavenDeathCase& c = GetParam();
    RavenBoss* raven = Raven();
    ASSERT_NE(raven, nullptr);
    Next(*raven, c.pattern);
    raven->PatternStart();
    ASSERT_TRUE(RunUntil([&] { return c.reached(*raven); }, 10));
    Kill(*raven);
    ASSERT_TRUE(raven->dead);
    const int drawn = Count("pattern");
    const engine::Handle<engine::GameObject> body(raven->gameObject());
    RunFor(0.6f);
    EXPECT_TRUE(Plays(*raven, "Dead")) << "nothing replaces the death";
    RunFor(3);
    ASSERT_NE(body.Get(), nullptr);
    EXPECT_FALSE(body.Get()->activeSelf()) << "the death's end retires the boss";
    EXPECT_EQ(Count("pattern"), drawn);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPattern, RavenDeath,
    ::testing::Values(RavenDeathCase{"gathering", 1, [](const RavenBoss& r) { return r.p1AttackObjs[0]->activeSelf(); }},
                      RavenDeathCase{"swooping", 1, [](const RavenBoss& r) { return r.p1BulletReady == 3; }},
                      RavenDeathCase{"volley", 1, [](const RavenBoss& r) { return r.p1VolleyOn; }},
                      RavenDeathCase{"charging", 3, [](const RavenBoss& r) { return InState(r, "Pattern3Charge"); }},
                      RavenDeathCase{"falling", 3, [](const RavenBoss& r) { return InState(r, "Pattern3Attack"); }},
                      RavenDeathCase{"flyingOut", 2, [](const RavenBoss& r) { return !r.p4StartMoveCoroutine.IsNone(); }},
                      RavenDeathCase{"laying", 2, [](const RavenBoss& r) { return !r.pattern4EffectObjectList.empty(); }}),
    [](const ::testing::TestParamInfo<RavenDeathCase>& info) { return std::string(info.param.name); });

}  // namespace
