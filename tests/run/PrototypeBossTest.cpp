// The prototype fist boss of the sample pack in the sample Game scene: its pattern choice and
// record, the distance it keeps through its mover, the repositioning after a pattern, and the run's
// end; and the mover itself.
#include "BossArena.h"

#include "bosses/BossMoveRoot.h"
#include "bosses/PrototypeBossObj.h"
#include "bosses/PrototypeBossObj3.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using runtest::BossArena;

// The sample row's pace: the character's walking speed.
constexpr float kRowSpeed = 6;

// Shared ground for the fight tests. They bring the boss with Prototype(), place it with
// PlaceAhead() and then either call one of its methods directly or let the scene run. Distances
// are measured from the character along x, and a negative one means the boss is behind.
class PrototypeFight : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        keepTheWayClear = true;
        // This follows the base's SetUp, which has to run before run is looked at. A missing run
        // or player is skipped here rather than dereferenced.
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
    }
    // The result can be null, so each test asserts on it before use.
    PrototypeBossObj* Prototype() { return Bring<PrototypeBossObj>("309"); }
    float CharacterX() const { return run->playerObj->transform().position().x; }
    // The boss (and its mover, which carries it) this far ahead of the character.
    void PlaceAhead(PrototypeBossObj& boss, float d) const {
        // Only x is replaced. The boss keeps its height and depth, so the distance is the one
        // thing a test changes.
        engine::Vector3 at = boss.transform().position();
        at.x = CharacterX() + d;
        boss.transform().SetPosition(at);
    }
    // Stands the run's scroll and lifts the character clear of the maps' blocks; RunOn then
    // carries it ahead at the row's pace, as a running character.
    void StandTheStage() {
        StageRoot* root = run->TheStageRoot();
        root->stopBoss = true;
        root->MoveStop();
        CharacterObject* character = run->playerObj;
        character->RunStop();
        character->MoveStop(false);
        // A kinematic body is not pulled by gravity, so the character stays at the height it is
        // lifted to below. It would still drift with leftover velocity, hence the zero.
        if (auto* body = character->gameObject()->GetComponent<engine::Rigidbody2D>()) {
            body->SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
            body->SetVelocity({0, 0});
        }
        character->transform().SetPosition(character->transform().position() + engine::Vector3{0, 6, 0});
    }
    void RunOn(float seconds) const {
        engine::Transform& character = run->playerObj->transform();
        character.SetPosition(character.position() + engine::Vector3{seconds * kRowSpeed, 0, 0});
    }
};

TEST_F(PrototypeFight, ThePatternIsTheFirstWhileLifeIsHighAndTheRuleComparesTheLastTwo) {
    PrototypeBossObj* boss = Prototype();
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->RowSpeed(), kRowSpeed);
    // Kept because the cases below overwrite the life, and the long opening further down needs the
    // full value again.
    const engine::Decimal full = boss->life;
    struct Case {
        const char* name;
        std::vector<int> record;
        int lifePercent;  // of the row's life
        int next;
    };
    // The same record {1, 1} appears at 96 and at 50 percent: high life keeps drawing pattern 1,
    // while at half life two alike force the other pattern. An empty record gives 1 even at half
    // life, and a single 1 is followed by 2.
    const Case cases[] = {{"first of the fight", {}, 50, 1},   {"the opening", {1, 1}, 96, 1}, {"one before", {1}, 50, 2},
                          {"after two first", {1, 1}, 50, 2}, {"after two second", {2, 2}, 50, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boss->life = engine::Decimal(boss->enemyData->life * c.lifePercent / 100);
        boss->frame.patternRecord = c.record;
        EXPECT_EQ(boss->GetNextPattern(), c.next);
        EXPECT_LE(boss->frame.patternRecord.size(), 2u);
    }

    // A long opening leaves only its last two, so the first draws after it follow the rule on the
    // last two patterns: never three alike.
    boss->frame.patternRecord.clear();
    boss->life = full;
    std::vector<int> drawn;
    // Six draws at full life would leave six entries if nothing trimmed the record. It must hold
    // just {1, 1} afterwards, which is what the next draw is judged by.
    for (int i = 0; i < 6; ++i) drawn.push_back(boss->GetNextPattern());
    EXPECT_EQ(drawn, std::vector<int>(6, 1));
    EXPECT_EQ(boss->frame.patternRecord, (std::vector<int>{1, 1}));
    boss->life = engine::Decimal(boss->enemyData->life / 2);
    for (int i = 0; i < 30; ++i) drawn.push_back(boss->GetNextPattern());
    // Draws 0 to 5 are the opening, where a run of 1s is right. Index 8 is the first whose window
    // of three (6, 7, 8) lies wholly in the low-life draws. Draw 6 is checked on its own below,
    // and being 2 after a 1 it also rules out three alike ending at 7.
    for (std::size_t i = 8; i < drawn.size(); ++i) {
        EXPECT_FALSE(drawn[i] == drawn[i - 1] && drawn[i] == drawn[i - 2]) << "three alike ending at draw " << i;
    }
    EXPECT_EQ(drawn[6], 2) << "two first patterns are followed by the second";
}

TEST_F(PrototypeFight, TheMoverSpeedFollowsTheDistanceToTheCharacterWithDashOnAndOff) {
    PrototypeBossObj* boss = Prototype();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->bossMoveRoot, nullptr);
    struct Case {
        const char* name;
        float ahead;
        bool dash;
        float speed;
    };
    // With the row's pace of 6, a boss that is behind or close moves faster than the character,
    // and dash adds 4 to both speeds (10 to 14, 8 to 12). Beyond the band it slows to 5 and then
    // 4, with dash making no difference. Dash also shortens the close range: 4 units is close
    // without it and far enough with it.
    const Case cases[] = {
        {"behind", -1, false, 10},        {"behind, dash", -1, true, 14},     {"close", 4, false, 8},
        {"close, dash", 3, true, 12},      {"at 4 with dash is far enough", 4, true, kRowSpeed},
        {"at 4.5", 4.5f, false, kRowSpeed}, {"in the band", 12, false, kRowSpeed}, {"a little far", 13, false, 5},
        {"a little far, dash", 13, true, 5}, {"far", 14, false, 4},              {"far, dash", 20, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceAhead(*boss, c.ahead);
        run->dashOn = c.dash;
        // No case expects -1, so a check that returned early would show up instead of passing on
        // the speed left by the case before.
        boss->bossMoveRoot->SetSpeed(-1);
        // Dated back a full second so that the limit of one check per tenth of a second lets this
        // one through.
        boss->LastCheckDistanceTime = BossFrame::Now() - 1;
        boss->CheckDistance();
        EXPECT_FLOAT_EQ(boss->bossMoveRoot->speed, c.speed);
    }
    run->dashOn = false;

    // At most one check a tenth of a second, and none while a speed change runs (which still counts).
    PlaceAhead(*boss, -1);
    boss->bossMoveRoot->SetSpeed(-1);
    // The loop's last check has just stamped the time and no frame has run since, so this call
    // must return before touching the speed. Had it gone through, a boss 1 unit behind would have
    // been given 10.
    boss->CheckDistance();
    EXPECT_FLOAT_EQ(boss->bossMoveRoot->speed, -1) << "checked just now";
    boss->LastCheckDistanceTime = BossFrame::Now() - 1;
    boss->resetPositionOn = true;
    boss->CheckDistance();
    EXPECT_FLOAT_EQ(boss->bossMoveRoot->speed, -1);
    EXPECT_FLOAT_EQ(boss->LastCheckDistanceTime, BossFrame::Now());
}

TEST_F(PrototypeFight, APatternsEndRunsUpFromUnderTenUnitsAndFallsBackFromOverTwelve) {
    struct Case {
        const char* name;
        float ahead;
        float speed;  // 0: no change
        float seconds;
    };
    // The speeds are relative to a character running at 6. From 5 ahead, 13 gains 7 units in 1 s
    // and ends 12 ahead; from 2 behind, 20 gains 14 and ends at 12 too. From 15 ahead the boss
    // loses 4 units over 1.5 s, a speed of about 3.33, and ends at 11. At 11 it is already between
    // 10 and 12, so nothing changes.
    const Case cases[] = {{"5 ahead", 5, 13, 1},
                          {"2 behind", -2, 20, 1},
                          {"15 ahead", 15, kRowSpeed - 4 / 1.5f, 1.5f},
                          {"11 ahead", 11, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrototypeBossObj* boss = Prototype();
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
        // Held where it is: only the repositioning sets the speed.
        boss->moveOn = false;
        boss->bossMoveRoot->SetMoveOn(false);
        PlaceAhead(*boss, c.ahead);
        // Called directly, so the case does not depend on when the boss would finish a pattern by
        // itself.
        boss->Pattern1End();
        if (c.speed == 0) {
            EXPECT_FALSE(boss->resetPositionOn);
            EXPECT_FLOAT_EQ(boss->bossMoveRoot->speed, kRowSpeed);
        } else {
            EXPECT_TRUE(boss->resetPositionOn);
            EXPECT_NEAR(boss->bossMoveRoot->speed, c.speed, 1e-4f);
            // Stops a tenth of a second short of the change's end, when the speed must still be
            // the changed one. The next wait allows 0.3 s for the flag to drop and the row's speed
            // to return.
            RunFor(c.seconds - 0.1f);
            EXPECT_NEAR(boss->bossMoveRoot->speed, c.speed, 1e-4f) << "for the whole change";
            ASSERT_TRUE(RunUntil([&] { return !boss->resetPositionOn; }, 0.3f));
            EXPECT_FLOAT_EQ(boss->bossMoveRoot->speed, kRowSpeed);
        }
        // Destroyed at once, not at the end of a frame, so the next case brings its boss into a
        // scene without this one.
        engine::GameObject::DestroyImmediate(boss->gameObject());
    }
}

// Beside the class that walks on by itself over a standing stage.
class PrototypeBesideAWalker : public PrototypeFight {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the choice is in place when
    // the scene is set up.
    PrototypeBesideAWalker() { characterTemplate = kOwnSwingCharacter; }
};

TEST_F(PrototypeBesideAWalker, ThePrototypeKeepsItsDistanceWhileTheCharacterWalksOn) {
    PrototypeBossObj* boss = Prototype();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
    EXPECT_TRUE(boss->bossMoveRoot->moveOn);
    StandTheStage();
    const float start = CharacterX();
    // Seeded beyond any real distance so that the first sample replaces both.
    float nearest = 1e9f;
    float farthest = -1e9f;
    int frames = 0;
    float last = engine::Time::fixedTime();
    // The condition returns false on every path, so RunUntil serves as a hook that runs for the
    // whole 8 s, and its result is not used.
    RunUntil(
        [&] {
            // The character advances by the physics time passed since the last call, the clock the
            // mover's steps follow too. A frame without a physics step therefore moves it by
            // nothing.
            RunOn(engine::Time::fixedTime() - last);
            last = engine::Time::fixedTime();
            // The first 59 calls only move the character, which gives the boss time to settle into
            // its distance before sampling starts.
            if (++frames < 60) return false;
            const float d = boss->transform().position().x - CharacterX();
            nearest = std::min(nearest, d);
            farthest = std::max(farthest, d);
            return false;
        },
        8);
    // Eight seconds at 6 units a second come to about 48 units, so 40 leaves room for the start
    // and the last step.
    EXPECT_GT(CharacterX() - start, 40) << "the character ran on";
    EXPECT_GE(nearest, 3);
    EXPECT_LE(farthest, 15);
    EXPECT_GE(Count("pattern"), 2) << "it fought as it went";
}

TEST_F(PrototypeFight, AfterTheRunsEndTheMoverStandsAndTheBossGoesOnDrawing) {
    PrototypeBossObj* boss = Prototype();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
    const float before = boss->transform().position().x;
    RunFor(0.5f);
    EXPECT_NE(boss->transform().position().x, before) << "the mover carries it in the fight";
    const int drawn = Count("pattern");
    boss->GameEnd();
    EXPECT_FALSE(boss->invincible);
    // Read after GameEnd(), so the comparison four seconds later covers only what happens once the
    // run is over.
    const float ended = boss->transform().position().x;
    RunFor(4);
    EXPECT_FLOAT_EQ(boss->transform().position().x, ended);
    EXPECT_GT(Count("pattern"), drawn) << "its loop outlives the run";
}

TEST_F(PrototypeFight, AMoverSwitchedOffKeepsItsSpeedForTheNextStart) {
    // The mover is tested on a bare object without a boss, so nothing but this test sets its
    // speed.
    engine::GameObject* root = engine::GameObject::Create("Root", scene->objectRoot);
    auto* mover = root->AddComponent<BossMoveRoot>();
    mover->SetSpeed(3);
    mover->SetMoveOn(true);
    // Moved by the physics steps that passed.
    const auto movedFor = [&](float seconds) {
        const float x = root->transform().localPosition().x;
        // The physics time that really passed is measured, because 0.5 s of frames need not hold a
        // whole number of physics steps. The distance is then compared with 3 times that time,
        // give or take one step.
        const float from = engine::Time::fixedTime();
        RunFor(seconds);
        return std::pair{root->transform().localPosition().x - x, engine::Time::fixedTime() - from};
    };
    auto [moved, took] = movedFor(0.5f);
    EXPECT_NEAR(moved, 3 * took, 3 * engine::Time::fixedDeltaTime());
    mover->SetMoveOn(false);
    EXPECT_FLOAT_EQ(movedFor(0.5f).first, 0);
    EXPECT_FLOAT_EQ(mover->speed, 3);
    // No SetSpeed here: the mover must take up the 3 it kept while switched off.
    mover->SetMoveOn(true);
    std::tie(moved, took) = movedFor(0.5f);
    EXPECT_NEAR(moved, 3 * took, 3 * engine::Time::fixedDeltaTime());
}

}  // namespace
