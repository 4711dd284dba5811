// The stage root's speeds by move type and its movement per physics step.
#include "RunFixture.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "online/LoginManager.h"
#include "run/BackgroungLoop.h"
#include "run/GameManager.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

namespace {

using Move = StageRoot::MOVETYPE;

// Checks how fast and how far a stage root moves along x, with one background loop attached to it.
// The fixture sets the static base speed, builds the root and the loop in a bare application, and
// the tests call the root's own methods for move types, dash, rush and boss hold. Distance is read
// through Steps, which runs frames until the fixed clock has covered the wanted physics steps; the
// loop's moveOn and accelSpeed show what the root hands on to its background.
class Scroll : public ::testing::Test {
protected:
    Scroll() {
        // Set before the root is created, because a new StageRoot takes its base speed from this
        // static.
        LoginManager::moveSpeedTest = 10;
        root = engine::GameObject::Create("StageRoot")->AddComponent<StageRoot>();
        loop = engine::GameObject::Create("Loop")->AddComponent<BackgroungLoop>();
        root->backgroungLoops = {loop};
        app.RunFrames(1);
    }
    // The static outlives the fixture, so the 8 set by the options test must not reach a later
    // test.
    ~Scroll() override { LoginManager::moveSpeedTest = 10; }

    // Runs whole physics steps of 0.02 s and answers how far the stage moved along x.
    float Steps(int steps) {
        const float before = root->transform().localPosition().x;
        // Progress is counted on the fixed clock and not in frames, as a frame need not hold
        // exactly one physics step.
        const auto start = engine::Time::FixedTicks();
        while (engine::Time::FixedTicks() - start < engine::Time::FromSeconds(0.02 * steps)) app.Frame();
        return root->transform().localPosition().x - before;
    }

    engine::Application app;
    StageRoot* root = nullptr;
    BackgroungLoop* loop = nullptr;
};

TEST_F(Scroll, StartsAtTheBaseSpeedAndStopped) {
    EXPECT_FLOAT_EQ(root->moveSpeed, 10);
    EXPECT_FLOAT_EQ(root->attack3MoveSpeed, 10);
    EXPECT_FLOAT_EQ(root->guardMoveSpeed, 6);
    EXPECT_FALSE(root->moveOn);
    EXPECT_FLOAT_EQ(Steps(10), 0);
}

TEST_F(Scroll, MovesByTheSummedSpeedEachStep) {
    root->clearMap = 3;
    root->moveSpeedBuff = 2;
    root->mapSpeedDebuff = 1;
    root->MoveStart();
    EXPECT_TRUE(loop->moveOn);
    // 10 base + 2 buff - 1 debuff + 0.3 for three cleared maps is 11.3 units a second; ten steps
    // last 0.2 s, so the stage moves 2.26 to the left.
    EXPECT_NEAR(Steps(10), -2.26f, 1e-4f);
    EXPECT_NEAR(root->GetNowMoveSpeed(), 11.3f, 1e-5f);
    root->infiniteModeOn = true;
    // Infinite mode leaves out the share of the cleared maps: 11 * 0.2 s = 2.2.
    EXPECT_NEAR(Steps(10), -2.2f, 1e-4f);
    root->MoveStop();
    EXPECT_FALSE(loop->moveOn);
    EXPECT_FLOAT_EQ(Steps(5), 0);
}

TEST_F(Scroll, SpeedsAndBackgroundFactorByMoveType) {
    struct Case {
        const char* name;
        Move type;
        float speed;
        float factor;
    };
    // The factor is the speed over the base speed of 10, times 1.3: guard gives 6 / 10 * 1.3 =
    // 0.78, and the backstep's negative speed gives a negative factor.
    const Case cases[] = {
        {"stop", Move::STOP, 0, 0},
        {"run", Move::RUN, 10, 1.3f},
        {"guard", Move::GUARD, 6, 0.78f},
        {"charge", Move::ATTACKCHARGE, 3, 0.39f},
        {"down attack", Move::DOWNATTACK, 0, 0},
        {"down attack 2", Move::DOWNATTACK2, 16, 2.08f},
        {"backstep", Move::BACKSTEP, -4, -0.52f},
        {"attack 2", Move::ATTACK2, 10, 1.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root->SetMoveMode(c.type);
        EXPECT_EQ(root->GetMoveType(), c.type);
        EXPECT_FLOAT_EQ(root->moveSpeed, c.speed);
        EXPECT_NEAR(loop->accelSpeed, c.factor, 1e-5f);
    }
    root->SetMoveMode(static_cast<Move>(42));
    EXPECT_FLOAT_EQ(root->moveSpeed, 10);
}

TEST_F(Scroll, SlowRunSpeedDividesByOne) {
    // Below 1 the saved speed is not used as the divisor: 0.5 / 1 * 1.3 = 0.65, where 0.5 / 0.5
    // would give 1.3.
    root->SetMoveSpeed_save(0.5f);
    root->SetMoveMode(Move::RUN);
    EXPECT_NEAR(loop->accelSpeed, 0.65f, 1e-6f);
}

TEST_F(Scroll, BackstepMovesTheStageRight) {
    root->SetMoveMode(Move::BACKSTEP);
    root->MoveStart();
    // The backstep's speed of -4 turns the direction round: 50 steps make 1 s, so 4 units to the
    // right.
    EXPECT_NEAR(Steps(50), 4.0f, 1e-3f);
}

TEST_F(Scroll, DashHoldsTheMoveType) {
    auto* run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app.RunFrames(1);
    root->SetMoveMode(Move::ATTACK1);
    run->dashOn = true;
    root->DashStart();
    // Asked for during the dash, the guard changes neither the type nor the speed, which would
    // otherwise fall to 6.
    root->SetMoveMode(Move::GUARD);
    EXPECT_EQ(root->GetMoveType(), Move::ATTACK1);
    EXPECT_FLOAT_EQ(root->moveSpeed, 24);
    run->dashOn = false;
    root->DashEnd();
    EXPECT_FLOAT_EQ(root->moveSpeed, 10);
}

TEST_F(Scroll, BossHoldKeepsTheScrollStopped) {
    root->SetStopBoss(true);
    root->MoveStart();
    EXPECT_FALSE(root->moveOn);
    EXPECT_FALSE(loop->moveOn);
    // The other order: here the scroll is already running when the hold comes, and it must still
    // stand still.
    root->SetStopBoss(false);
    root->MoveStart();
    root->SetStopBoss(true);
    EXPECT_FLOAT_EQ(Steps(5), 0);
}

TEST_F(Scroll, DriftAfterAHitLastsAFifthOfASecond) {
    root->KnockBack();
    // Nine or ten steps of 0.06 units fall inside the 0.2 s, by where the hit lands between steps.
    EXPECT_NEAR(Steps(20), -0.57f, 0.031f);
    // The 20 steps took 0.4 s, twice the length of the drift, so it is over by now.
    EXPECT_FALSE(root->knockBackOn);
    EXPECT_FLOAT_EQ(Steps(5), 0);
}

TEST_F(Scroll, DriftDoesNotRunWhileScrolling) {
    root->MoveStart();
    root->KnockBack();
    // The scroll alone gives 10 * 0.2 s = 2.0; a drift on top would add up to 0.6.
    EXPECT_NEAR(Steps(10), -2.0f, 1e-4f);
}

TEST_F(Scroll, RushAndWindFieldSpeeds) {
    root->RushStart();
    EXPECT_FLOAT_EQ(root->moveSpeed, 12);
    EXPECT_NEAR(loop->accelSpeed, 1, 1e-6f);  // a rush leaves the factor alone
    root->RushEnd();
    EXPECT_FLOAT_EQ(root->moveSpeed, 10);
    root->InfiniteWindFieldStart(20);
    // Unlike the rush, the wind field does set the factor: 20 / 10 * 1.3 = 2.6.
    EXPECT_NEAR(loop->accelSpeed, 2.6f, 1e-5f);
    root->InfiniteWindFieldEnd();
    EXPECT_FLOAT_EQ(root->moveSpeed, 10);
}

TEST_F(Scroll, BulletTimeRestoresTheClock) {
    root->BulletTimeStart();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05f);
    // The physics step shrinks with the time scale, 0.02 * 0.05 = 0.001, so the number of steps
    // per real second stays the same.
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.001f, 1e-6f);
    root->BulletTimeEnd();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.02f, 1e-6f);
}

TEST_F(Scroll, BaseSpeedFromTheOptions) {
    LoginManager::moveSpeedTest = 8;
    auto* slow = engine::GameObject::Create("Slow")->AddComponent<StageRoot>();
    EXPECT_FLOAT_EQ(slow->moveSpeed_save, 8);
    EXPECT_FLOAT_EQ(slow->basicMoveSpeed, 8);
    slow->mapWidth = 100;
    slow->SetStopPosition();
    EXPECT_FLOAT_EQ(slow->stopX, 19.2f - 100);
}

}  // namespace
