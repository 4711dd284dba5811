// The stage buff effect base: its per-frame rule on the character and on an enemy, the cool-down
// on the physics clock, the chance rolls, and how a bought stack reaches the character.
#include "LoadoutFixture.h"

#include "buffs/StageBuffEffectObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

namespace {

using Effect = BuffData::EFFECT;
using Ticks = engine::Time::Ticks;

// Keeps two counts apart: `fired` grows on each call the base's per-frame rule lets through, while
// `accepted` holds only the times at which the cool-down agreed as well. A test of the rule reads
// the first, a test of the delay the second.
class CountingBuff : public StageBuffEffectObject {
public:
    int fired = 0;
    int ended = 0;
    std::vector<Ticks> accepted;
    void BuffEffect() override {
        // Counted before the cool-down is asked, so a long delay can't hide that the rule called.
        ++fired;
        if (TryActivate()) accepted.push_back(Now());
    }
    void BuffEnd() override { ++ended; }
};

class StageBuffEffect : public loadouttest::LoadoutTest {
public:
    // Gives back a buff that is already switched on, so its duration runs from this call. No frame
    // passes between SetBuffOn and SetSelfBuff, so the first frame already sees whose buff it is.
    // `duration` and `delay` are in seconds; the engine object holds the component, and the caller
    // must not delete it.
    CountingBuff* Make(float duration, int target, float delay, bool self) {
        StageBuffData row;
        row.uid = 9;
        row.duration = duration;
        row.target = target;
        row.delay = delay;
        auto* buff = engine::GameObject::Create("Buff")->AddComponent<CountingBuff>();
        buff->Init(row, GameManager::SIDE::PLAYER, nullptr, 1);
        buff->SetBuffOn();
        if (self) buff->SetSelfBuff();
        return buff;
    }
};

// For the character, duration 0 and -1 both go on without end, but a positive duration fires by
// itself only with target -1. BuffEnd is expected only from the enemy's timed buff, and once,
// although frames go on after it.
TEST_F(StageBuffEffect, ThePerFrameRuleBySideDurationAndTarget) {
    struct Case {
        const char* name;
        bool self;
        float duration;
        int target;
        bool firesAtOnce;
        bool firesAfterFiveSeconds;
        int ends;
    };
    const Case cases[] = {
        {"character, duration 0", true, 0, 0, true, true, 0},
        {"character, a duration, target 0: left to its triggers", true, 5, 0, false, false, 0},
        {"character, duration 5, target -1: five seconds, no end", true, 5, -1, true, false, 0},
        {"character, without end, target -1", true, -1, -1, true, true, 0},
        {"enemy, without end", false, -1, 0, true, true, 0},
        {"enemy, duration 3: fires, then ends once", false, 3, 0, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingBuff* buff = Make(c.duration, c.target, 0, c.self);
        app.RunFrames(2);
        EXPECT_EQ(buff->fired > 0, c.firesAtOnce);
        // 5.1 seconds lie just past the longest duration in the table, so a timed buff must be
        // silent by now. `before` is taken afterwards, and the three further frames then show
        // whether it still fires.
        app.RunSeconds(5.1);
        const int before = buff->fired;
        app.RunFrames(3);
        EXPECT_EQ(buff->fired > before, c.firesAfterFiveSeconds);
        EXPECT_EQ(buff->ended, c.ends);
    }
}

// The buff lasts 5 seconds and 5.5 have passed, so it has fallen silent; the two frames without a
// new firing confirm this before SetBuffOn is called again. Without that check the last line would
// also pass for a buff that had never stopped.
TEST_F(StageBuffEffect, ARebuyRestartsTheDurationOfAnEndedBuff) {
    CountingBuff* buff = Make(5, -1, 0, true);
    app.RunSeconds(5.5);
    const int fired = buff->fired;
    app.RunFrames(2);
    EXPECT_EQ(buff->fired, fired);
    buff->SetBuffOn();
    app.RunFrames(2);
    EXPECT_GT(buff->fired, fired);
}

TEST_F(StageBuffEffect, ADelayOfTwoSecondsCountsOnThePhysicsClockFromTheStepAfterTheSwitchOn) {
    // Moves the clock away from zero, so that a switch-on time mistaken for zero would show.
    app.RunSeconds(10);
    CountingBuff* buff = Make(0, 0, 2, true);
    const Ticks on = buff->startBuffTime;
    EXPECT_FALSE(buff->TryActivate()) << "not at the instant of the switch-on";
    // With a delay of 2 seconds, 4.5 seconds leave room for the first acceptance and at least one
    // more.
    app.RunSeconds(4.5);
    ASSERT_GE(buff->accepted.size(), 2u);
    const Ticks step = engine::Time::FixedStepTicks();
    EXPECT_EQ(buff->accepted[0], on + step) << "the first step after the switch-on";
    // Again on a step strictly past two seconds after the last.
    const Ticks gap = buff->accepted[1] - buff->accepted[0];
    EXPECT_GT(gap, engine::Time::FromSeconds(2));
    // The first step strictly past two seconds lies at most one step beyond them; the bound allows
    // two.
    EXPECT_LE(gap, engine::Time::FromSeconds(2) + 2 * step);

    // A paused run holds the clock: nothing more is accepted.
    engine::Time::SetTimeScale(0);
    const auto count = buff->accepted.size();
    // Frames still run at time scale 0, so the base keeps its chance to call; only the clock
    // stands still.
    app.RunFrames(300);
    EXPECT_EQ(buff->accepted.size(), count);
    // The scale is static state, so it's put back rather than left at 0 beyond this test.
    engine::Time::SetTimeScale(1);
}

// The two forms differ by one value in a hundred. At chance 0 the inclusive roll still succeeds
// about 100 times in 10,000 and the strict one not at all; at 30 they centre on 3,100 and 3,000.
// At 100 both succeed on all draws.
TEST_F(StageBuffEffect, BothRollFormsOnSeededDraws) {
    struct Case {
        const char* name;
        int chance;
        int inclusiveLow, inclusiveHigh;  // successes in 10,000
        int strictLow, strictHigh;
    };
    const Case cases[] = {
        {"chance 0", 0, 50, 150, 0, 0},
        {"chance 30", 30, 2900, 3300, 2800, 3200},
        {"chance 100", 100, 10000, 10000, 10000, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixed seed makes the counts the same on each run, so the bounds can't fail by bad
        // luck.
        engine::Random::Global().Seed(5);
        int inclusive = 0, strict = 0;
        for (int i = 0; i < 10000; ++i) {
            inclusive += StageBuffEffectObject::RollInclusive(c.chance);
            strict += StageBuffEffectObject::RollStrict(c.chance);
        }
        EXPECT_GE(inclusive, c.inclusiveLow);
        EXPECT_LE(inclusive, c.inclusiveHigh);
        EXPECT_GE(strict, c.strictLow);
        EXPECT_LE(strict, c.strictHigh);
    }
    // 20 raised by 50 percent of itself: 20 + 10 = 30, not 20 + 50.
    EXPECT_EQ(StageBuffEffectObject::RaisedChance(20, 50), 30);
}

// The first purchase brings the stack to its cap of one. The second must leave the stack, the
// character's count and the switch-on time as they were.
TEST_F(StageBuffEffect, APurchaseAtTheCapChangesNothing) {
    loadout->CreateCharacter();
    CharacterObject* character = loadout->playerObj;
    ASSERT_NE(character, nullptr);
    auto row = StageBuff(17, Effect::BARRIER, 0, 1);
    auto* barrier = engine::GameObject::Create("Barrier", character->gameObject())->AddComponent<CountingBuff>();
    // The object is entered by hand under its effect's number, the key by which the purchase finds
    // what to switch on.
    character->buffObjDic[static_cast<int>(Effect::BARRIER)] = barrier->gameObject();
    loadout->AddStageBuff(*row, false);
    const int counted = character->stageBuffNum;
    const Ticks switched = barrier->startBuffTime;
    // Lets the clock move between the purchases; at the same instant a second switch-on would
    // leave an equal time and go unnoticed.
    app.RunSeconds(1);
    loadout->AddStageBuff(*row, false);
    EXPECT_EQ(character->stageBuffNum, counted);
    EXPECT_EQ(barrier->startBuffTime, switched) << "not switched on again";
    EXPECT_EQ(loadout->stageBuffDic.at(17)->overlap, 1);
}

}  // namespace
