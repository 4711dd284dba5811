// The random effect of an equipped item in the real "Game" scene: the roll over the character's
// head on its period, and each of its six outcomes as the roll fires it.
#include "OptionSceneFixture.h"

#include "buffs/MeteorEffectObj.h"
#include "buffs/RandomEffectBombObj.h"
#include "buffs/RandomEffectBuffObj.h"
#include "buffs/RandomEffectHolySwordObj.h"
#include "buffs/RandomEffectSwordAuraObj.h"
#include "buffs/RandomEffectUpBuffObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "run/DamageObj.h"
#include "run/DamageRoot.h"

#include <array>
#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;
using Outcome = RandomEffectBuffObj::Outcome;

// Floats, because the lists of worn options that WearRoll passes on hold floats.
constexpr float kRandomEffect = 71;
constexpr float kRandomEffectUp = 72;
constexpr int kLightningDebuff = 3;

// Puts a character wearing the roll into the scene. A test either watches the roll fire by itself
// or calls Apply() with the outcome it wants. In the second kind the period is 100, far longer
// than the test runs, so no outcome of the roll's own gets mixed in.
class RandomOptions : public runtest::OptionScene {
protected:
    RandomEffectBuffObj* WearRoll(float period, bool raise = false) {
        // The period goes into the row before the character starts wearing the item, so the roll
        // starts with it. With raise, the roll is listed first and the raise second, the order in
        // which the raise can link itself to it.
        Row(kRandomEffect).delay = period;
        return StartWearing<RandomEffectBuffObj>(Effect::RANDOMEFFECT,
                                                 raise ? std::vector<float>{kRandomEffect, kRandomEffectUp} : std::vector<float>{kRandomEffect});
    }
    // The game times at which the roll's icon went out, which is when its outcome fires.
    std::vector<double> Fires(const RandomEffectBuffObj& roll, double seconds) {
        std::vector<double> fires;
        bool shown = false;
        const double end = Now() + seconds;
        // Steps one frame at a time and notes each change from shown to hidden, so the times are
        // exact to a frame. An icon counts only once it has been seen lit within this call; one
        // that is dark from the start adds nothing.
        while (Now() < end) {
            app->RunFrames(1);
            const bool showing = roll.iconSpriteRenderer->gameObject()->activeSelf();
            if (shown && !showing) fires.push_back(Now());
            shown = showing;
        }
        return fires;
    }
    // Numbers are appended, so the newest is at the back. The list must not be empty, so call this
    // only after something has shown a number.
    DamageObj* LastNumber() const { return run->DamageNumbers()->activeObjs.back(); }
};

TEST_F(RandomOptions, TheRollFiresOnceAPeriodAndStandsStillWhileTheRunIsPausedOrTheCharacterIsDead) {
    struct Case {
        const char* name;
        float period;
        double pause;  // wall seconds at time scale 0 after the first outcome
        bool dead;
        // The sum of the wait, the spin and the result: 8 + 1.5 + 1.1 = 10.6 and 1.5 + 1.5 + 1.1 =
        // 4.1. The gap between outcomes is therefore not the row's period itself.
        double every;  // game seconds between outcomes; 0: none
    } cases[] = {
        {"period 10: 8 s, a spin of 1.5 s and the result for 1.1 s", 10, 0, false, 10.6},
        {"period 1.5: 1.5 s, the spin and the result", 1.5f, 0, false, 4.1},
        {"a pause of 2 s stands still", 1.5f, 2, false, 4.1},
        {"a dead character rolls nothing", 1.5f, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case boots anew, so a character killed or a roll begun in one case does not carry
        // over to the next.
        Boot();
        RandomEffectBuffObj* roll = WearRoll(c.period);
        ASSERT_NE(roll, nullptr);
        ASSERT_NE(roll->iconSpriteRenderer, nullptr);
        if (c.dead) {
            character->SetLife(Decimal(0));
            // A roll under way spins out; the next waits for the character's life.
            Seconds(4.2);
            EXPECT_TRUE(Fires(*roll, 3 * 4.1).empty());
            EXPECT_FALSE(roll->iconSpriteRenderer->gameObject()->activeSelf());
            continue;
        }
        // A window slightly longer than one round is sure to hold an outcome. Two more rounds
        // below then bring the list to at least three, enough for two gaps.
        std::vector<double> fires = Fires(*roll, c.every + 0.2);
        ASSERT_FALSE(fires.empty());
        if (c.pause > 0) {
            // At time scale 0 the frames run on but the game time stands. Now() counts game time,
            // so the gap that contains the pause must still be 4.1 s; a roll that went on during
            // the pause would shorten it.
            engine::Time::SetTimeScale(0);
            app->RunSeconds(c.pause);
            engine::Time::SetTimeScale(1);
        }
        const std::vector<double> more = Fires(*roll, 2 * c.every);
        fires.insert(fires.end(), more.begin(), more.end());
        ASSERT_GE(fires.size(), 3u);
        for (std::size_t i = 1; i < fires.size(); ++i) EXPECT_NEAR(fires[i] - fires[i - 1], c.every, 2.0 / engine::Time::targetFrameRate()) << i << " at " << fires[i];
    }
}

// Needs no scene, because OutcomeOf() takes the drawn numbers as arguments and is called without
// an object.
TEST(RandomEffectRoll, OverManyRollsTheOutcomesComeInTheirShares) {
    struct Case {
        const char* name;
        bool meteor;
        std::array<double, 6> shares;
    } cases[] = {
        {"without the raise", false, {0.1 / 3, 0.1 / 3, 0.1 / 3, 0.45, 0.45, 0}},
        {"with the raise: one in a hundred is the meteor", true, {0.1 / 3, 0.1 / 3, 0.1 / 3, 0.45, 0.44, 0.01}},
    };
    constexpr int kRolls = 200000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixed seed makes the counts the same on each run, so the test cannot fail by chance
        // now and then.
        engine::Random random(27);
        std::array<int, 6> counts{};
        for (int i = 0; i < kRolls; ++i) {
            const int roll = random.Range(0, 100);
            const int third = roll < 10 ? random.Range(0, 3) : 0;
            ++counts[static_cast<std::size_t>(RandomEffectBuffObj::OutcomeOf(roll, third, c.meteor))];
        }
        // Over 200000 rolls a share of 0.45 strays by about 0.0011 (one standard deviation), so
        // 0.004 leaves ample room. It is still tight enough to tell the meteor's 0.01 from none at
        // all.
        for (std::size_t k = 0; k < counts.size(); ++k) EXPECT_NEAR(counts[k] / double(kRolls), c.shares[k], 0.004) << "outcome " << k;
    }
}

TEST_F(RandomOptions, TheHealRestoresATwoThousandthOfTheLifeAndShowsIt) {
    RandomEffectBuffObj* roll = WearRoll(100);
    ASSERT_NE(roll, nullptr);
    character->maxLife = Decimal(5000);
    character->SetLife(Decimal(1000));
    roll->Apply(Outcome::HEAL);
    // The share is taken from the maximum life: 5000 / 500 = 10, so 1000 becomes 1010. Taken from
    // the current life it would have been 2.
    EXPECT_EQ(character->GetLife(), Decimal(1010));
    DamageObj* shown = LastNumber();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->textMesh->text, "10");
    EXPECT_NEAR(shown->transform().position().y, roll->transform().position().y + 2.5f, 0.01);
}

TEST_F(RandomOptions, ABombBurstsOnTheFirstEnemyItTouchesOnceOrAfterItsFuse) {
    struct Case {
        const char* name;
        bool enemy;
        double burstBy;  // seconds after the throw
    } cases[] = {{"nothing to touch: its fuse of 1.2 s", false, 1.2}, {"an enemy ahead: at once, and once", true, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        RandomEffectBuffObj* roll = WearRoll(100);
        ASSERT_NE(roll, nullptr);
        StandEnemyObj* enemy = c.enemy ? Sturdy(3) : nullptr;
        Seconds(0.3);
        const double thrown = Now();
        roll->Apply(Outcome::BOMB);
        RandomEffectBombObj* bombs = roll->randomEffectBombObj;
        ASSERT_NE(bombs, nullptr);
        RandomEffectBomb* bomb = nullptr;
        // The bomb flies free of the roll, so it is looked for among the stage root's children.
        // Each case has booted a new scene and thrown one bomb, so there is one to find.
        for (engine::Transform* child : run->TheStageRoot()->transform().Children())
            if (auto* found = child->gameObject()->GetComponent<RandomEffectBomb>()) bomb = found;
        ASSERT_NE(bomb, nullptr) << "thrown under the stage root";
        if (enemy != nullptr) {
            // Held in the air where the throw passes a tenth of a second on.
            const engine::Vector2 v = bomb->body->velocity();
            EXPECT_GT(v.x, 0);
            EXPECT_GT(v.y, 0);
            // Kinematic and at rest, the enemy hangs where it is put instead of falling out of the
            // bomb's path.
            enemy->m_rigidbody->SetKinematic(true);
            enemy->m_rigidbody->SetVelocity({0, 0});
            // The bomb's place a tenth of a second ahead: its velocity times 0.1, less about 0.05
            // for the fall in that time (9.81 * 0.1 * 0.1 / 2).
            enemy->transform().SetPosition(bomb->transform().position() + engine::Vector3{v.x * 0.1f, v.y * 0.1f - 0.05f, 0});
        }
        ASSERT_TRUE(Until([&] { return bomb->explosion; }, 2));
        // With an enemy the burst only has to come before 0.3 s, well ahead of the fuse. Without
        // one it must fall on the 1.2 s to within two frames.
        if (c.enemy) {
            EXPECT_LT(Now() - thrown, c.burstBy);
        } else {
            EXPECT_NEAR(Now() - thrown, c.burstBy, 2.0 / engine::Time::targetFrameRate());
        }
        // Long enough for the bomb to be put away and for a second hit, if there were one, to show
        // in the enemy's loss.
        Seconds(1.5);
        EXPECT_FALSE(bomb->gameObject()->activeSelf()) << "0.4 s after the burst";
        // Comparing the whole list also shows that the bomb was returned once and not twice.
        EXPECT_EQ(bombs->unusedRandomEffectBombObj, std::vector<RandomEffectBomb*>{bomb});
        if (c.enemy) {
            EXPECT_EQ(Lost(*enemy), Decimal(character->GetAdditionalAtk(20))) << "one blast, one hit";
        }
    }
}

TEST_F(RandomOptions, AWindBladeStrikesEachEnemyOnItsSevenUnitsOnceAndComesBack) {
    RandomEffectBuffObj* roll = WearRoll(100);
    ASSERT_NE(roll, nullptr);
    // Two enemies stand within the blade's seven units and one well past them, so both its reach
    // and its passing through the first enemy are tested.
    StandEnemyObj* near = Sturdy(2);
    StandEnemyObj* farther = Sturdy(4.5f);
    StandEnemyObj* beyond = Sturdy(11);
    ASSERT_TRUE(near != nullptr && farther != nullptr && beyond != nullptr);
    Seconds(0.3);
    roll->Apply(Outcome::SWORDAURA);
    // The blade is created beside the roll, under the same parent, and the newest child is the
    // last.
    auto* blade = roll->transform().parent()->Children().back()->gameObject()->GetComponent<RandomEffectSwordAuraObj>();
    ASSERT_NE(blade, nullptr) << "under the character";
    const float start = blade->startPosition.x;
    // At 10 units a second, 0.6 s makes 6 units and the blade still flies. It reaches 7 at 0.7 s,
    // so at 0.8 s it must be gone.
    Seconds(0.6);
    EXPECT_TRUE(blade->gameObject()->activeSelf()) << "6 of its 7 units";
    Seconds(0.2);
    EXPECT_FALSE(blade->gameObject()->activeSelf());
    EXPECT_EQ(roll->swordAuraList, std::vector<RandomEffectSwordAuraObj*>{blade});
    EXPECT_GE(X(*blade), start + 7);
    const Decimal strike(character->GetFinalAtk() * 150 / 100);
    // Exact equality: a blade that struck the same enemy in several frames would have taken a
    // multiple of this.
    EXPECT_EQ(Lost(*near), strike);
    EXPECT_EQ(Lost(*farther), strike);
    EXPECT_EQ(Lost(*beyond), Decimal(0));

    // The second throw must take the blade from the idle list, which empties it, and switch that
    // same object on again.
    roll->Apply(Outcome::SWORDAURA);
    EXPECT_TRUE(roll->swordAuraList.empty()) << "the idle blade flies again";
    EXPECT_TRUE(blade->gameObject()->activeSelf());
}

TEST_F(RandomOptions, TheSwordStrikesWhatItMeetsAndRetiresAtItsTargetOrAfterFifteenUnits) {
    struct Case {
        const char* name;
        float target;
        float onTheWay;
        double targetGone;  // seconds after the throw; 0: it stays
        // A fixed 0.3 s plus the way flown at 30 units a second: 6.5 units give about 0.52 s and
        // 15 units give 0.8 s.
        double back;        // seconds after the throw by which it is back in the idle list
    } cases[] = {
        {"ahead: it strikes the near enemy and retires on meeting the farthest", 6, 3, 0, 0.3 + 6.5 / 30},
        {"behind, the target gone in flight: 15 units and back", -6, 0, 0.35, 0.3 + 15.0 / 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        RandomEffectBuffObj* roll = WearRoll(100);
        ASSERT_NE(roll, nullptr);
        RandomEffectHolySwordObj* swords = roll->randomEffectHolySwordObj;
        ASSERT_NE(swords, nullptr);
        StandEnemyObj* target = Sturdy(c.target);
        StandEnemyObj* near = c.onTheWay != 0 ? Sturdy(c.onTheWay) : nullptr;
        ASSERT_NE(target, nullptr);
        Seconds(0.3);
        const int damage = character->GetAdditionalAtk(200);
        // Thrown directly rather than through Apply(), so the test picks the target, the starting
        // offset and the damage.
        swords->ActiveSword(target, {-1, 1, 0}, damage, false);
        ASSERT_EQ(swords->transform().Children().size(), 1u);
        auto* sword = swords->transform().Children().front()->gameObject()->GetComponent<RandomEffectHolySword>();
        ASSERT_NE(sword, nullptr);
        const double thrown = Now();
        if (c.targetGone > 0) {
            Seconds(c.targetGone);
            // Switched off 0.35 s after the throw, so 0.05 s into the flight. The object is not
            // destroyed, so the pointer to it stays valid.
            target->gameObject()->SetActive(false);
        }
        // The result is not checked here: a sword that did not come back would run to the 2 s
        // limit and fail the time check below.
        Until([&] { return !sword->gameObject()->activeSelf(); }, 2);
        EXPECT_NEAR(Now() - thrown, c.back, 0.1);
        EXPECT_EQ(swords->unusedSwordObj, std::vector<RandomEffectHolySword*>{sword});
        // Only the first case has a second enemy. Both lose exactly one strike there, so the sword
        // goes on through the near one and hits neither twice.
        if (near != nullptr) {
            EXPECT_EQ(Lost(*near), Decimal(damage));
            EXPECT_EQ(Lost(*target), Decimal(damage));
        }
    }
}

TEST_F(RandomOptions, TheSwordOutcomeWithoutAnEnemyOnScreenThrowsNothing) {
    RandomEffectBuffObj* roll = WearRoll(100);
    ASSERT_NE(roll, nullptr);
    roll->Apply(Outcome::HOLYSWORD);
    // Nothing may be created at all, not even a sword waiting in the idle list.
    EXPECT_TRUE(roll->randomEffectHolySwordObj->transform().Children().empty());
}

TEST_F(RandomOptions, TheQuakeAlwaysShakesAndThrowsTheEnemiesOnItUp) {
    RandomEffectBuffObj* roll = WearRoll(100);
    ASSERT_NE(roll, nullptr);
    StandEnemyObj* enemy = Sturdy(2);
    ASSERT_NE(enemy, nullptr);
    Seconds(0.3);
    roll->Apply(Outcome::EARTHQUAKE);
    // Two frames are enough for the hit to land, and the upward speed is read before gravity has
    // turned it round.
    app->RunFrames(2);
    EXPECT_EQ(Lost(*enemy), Decimal(character->GetElementAtk(300)));
    EXPECT_GT(enemy->m_rigidbody->velocity().y, 0);
}

TEST_F(RandomOptions, TheRaisesMeteorBurstsWhereItLandsAndAlwaysLandsItsLightning) {
    RandomEffectBuffObj* roll = WearRoll(100, true);
    ASSERT_NE(roll, nullptr);
    RandomEffectUpBuffObj* raise = roll->randomEffectUpBuffObj;
    ASSERT_NE(raise, nullptr) << "the raise links itself to the roll";
    RandomEffectUpMeteorObj* meteor = raise->randomEffectUpMeteorObj;
    ASSERT_NE(meteor, nullptr);
    Seconds(0.1);
    roll->Apply(Outcome::METEOR);
    // Read before a frame has run, so this is the meteor's starting point, which has to lie within
    // the ranges below.
    const engine::Vector3 from = meteor->effectObj->transform().position();
    EXPECT_GE(from.x, -3);
    EXPECT_LE(from.x, 1);
    EXPECT_GE(from.y, 2.5f);
    EXPECT_LE(from.y, 4);
    // Two across for one down: it meets an enemy standing on its line.
    const float meet = from.x + 2 * (from.y - runtest::kGround);
    StandEnemyObj* enemy = Sturdy(meet - X(*character));
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(Until([&] { return Lost(*enemy) > Decimal(0); }, 1));
    // The blast's own hit, and the lightning it lands at once.
    EXPECT_GE(Lost(*enemy), Decimal(character->GetAdditionalAtk(150)));
    EXPECT_EQ(enemy->debuffDic.count(kLightningDebuff), 1u);
    EXPECT_TRUE(meteor->effectObj2->activeSelf()) << "the chain lightning starts on it";
    Seconds(0.2);
    EXPECT_FALSE(meteor->meteorEffectObj->meteorCollider->enabled()) << "spent, it strikes nothing more";
}

TEST_F(RandomOptions, WithoutTheRollTheRaiseLinksNothing) {
    // The equipment is put on by hand because WearRoll() lists the roll before the raise, and this
    // test needs the opposite order. The period again has to be in the row before Start().
    Row(kRandomEffect).delay = 100;
    Wear({{"equipBuff", kRandomEffectUp}, {"equipBuff", kRandomEffect}});
    Start();
    auto* roll = Owned<RandomEffectBuffObj>(Effect::RANDOMEFFECT);
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->randomEffectUpBuffObj, nullptr) << "the raise came first";
}

}  // namespace
