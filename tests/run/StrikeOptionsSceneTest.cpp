// The strike options of equipped items in the real "Game" scene: the fire shock after a swing's
// first hit, the explosion of each critical hit, the lightning burst on its own clock and the
// earthquake sword's quake, each with the raises that change it.
#include "OptionSceneFixture.h"

#include "buffs/AttackExplosionBuffObj.h"
#include "buffs/AttackExplosionEffectObj.h"
#include "buffs/AutoLightningImpactBuffEffectObj.h"
#include "buffs/AutoLightningImpactBuffObj.h"
#include "buffs/EarthquakeBuffEffectObj.h"
#include "buffs/EarthquakeBuffObj.h"
#include "buffs/FireImpactBuffEffectObj.h"
#include "buffs/FireImpactBuffObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;
using runtest::Option;

// These are floats because an item's options carry their values as floats. The two debuffs below
// are int keys into an enemy's debuffDic.
constexpr float kFireImpact = 1;
constexpr float kFireImpactUp = 2;
constexpr float kFireImpactUp2 = 3;
constexpr float kAttackExplosion = 20;
constexpr float kAutoLightning = 40;
constexpr float kAutoLightningUp = 41;
constexpr float kEarthquake = 58;
constexpr int kFireDebuff = 1;
constexpr int kLightningDebuff = 3;

class StrikeOptions : public runtest::OptionScene {};

// One swing gives one shock, or two with the second raise worn, and the buff stays busy until the
// last is over. While busy it must ignore a further firing.
TEST_F(StrikeOptions, AFireShockFollowsTheFirstHitOfASwingAndKeepsItsBusyTime) {
    struct Case {
        const char* name;
        bool second;
        int shocks;
        double busy;
    } cases[] = {{"one shock", false, 1, 0.83}, {"with the second shock (UP2 power 3)", true, 2, 1.43}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        // The rows are changed between Boot and StartWearing, so that the items are put on with
        // these values.
        Row(kFireImpact).chance1 = 100;
        Row(kFireImpactUp2).power = 3;
        auto* fire = StartWearing<FireImpactBuffObj>(Effect::FIREIMPACT, c.second ? std::vector<float>{kFireImpact, kFireImpactUp2}
                                                                                   : std::vector<float>{kFireImpact});
        ASSERT_NE(fire, nullptr);
        ASSERT_NE(fire->effectObj, nullptr);
        ASSERT_NE(Sturdy(2.5f), nullptr);
        Seconds(0.3);

        character->InputAttack();
        ASSERT_TRUE(Until([&] { return fire->buffActive; }, 0.5)) << "the swing's first hit fires it";
        const double fired = Now();
        // A second firing while busy neither fires nor draws.
        const engine::Random drawn = engine::Random::Global();
        fire->BuffEffect();
        EXPECT_EQ(engine::Random::Global().Range(0, 1000000), engine::Random(drawn).Range(0, 1000000));
        int shows = 0;
        bool shown = false;
        // Ends when the buff is free again; the 3 seconds only keep a buff that stays busy from
        // looping for ever.
        while (fire->buffActive && Now() - fired < 3) {
            app->RunFrames(1);
            // Counts the changes from hidden to shown, so a shock visible over many frames counts
            // once. `shown` starts false, so that a shock already on at the start is counted too.
            if (fire->effectObj->activeSelf() && !shown) ++shows;
            shown = fire->effectObj->activeSelf();
        }
        EXPECT_EQ(shows, c.shocks);
        // The state is seen only once per frame, so the measured time may be off by about a frame.
        EXPECT_NEAR(Now() - fired, c.busy, 1.5 / engine::Time::targetFrameRate());
    }
}

// Power is divided by 100 and cut to a whole percent: 15000 gives 150, and 99 gives 0. A hit of 0
// still lands and can burn. Chances are added up, so a burn chance of -100 rules burning out until
// the raise's 200 brings it to 100.
TEST_F(StrikeOptions, TheFireShockDealsItsPowerInHundredthsOfAPercentAndBurnsByItsChance) {
    struct Case {
        const char* name;
        int power;
        int burn;
        int up;      // the raise's extra damage in percent; -1: no raise
        int upBurn;  // the raise's extra burn chance
        int coefficient;
        bool burns;
    } cases[] = {
        {"power 15000: 150 % of the attack", 15000, -100, -1, 0, 150, false},
        {"power 99: no damage", 99, -100, -1, 0, 0, false},
        {"power 99: the hit still lands and burns", 99, 100, -1, 0, 0, true},
        {"the raise: 50 % more", 10000, -100, 50, 0, 100, false},
        {"the raise's chance makes it burn", 99, -100, 0, 200, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Row(kFireImpact).chance1 = 100;
        Row(kFireImpact).power = c.power;
        Row(kFireImpact).chance2 = c.burn;
        // Without a raise this writes -1 to a row that is not worn, so it has no effect.
        Row(kFireImpactUp).power = c.up;
        Row(kFireImpactUp).chance1 = c.upBurn;
        ASSERT_NE(StartWearing<FireImpactBuffObj>(Effect::FIREIMPACT, c.up >= 0 ? std::vector<float>{kFireImpact, kFireImpactUp}
                                                                                : std::vector<float>{kFireImpact}),
                  nullptr);
        StandEnemyObj* enemy = Sturdy(1.5f);
        ASSERT_NE(enemy, nullptr);
        Seconds(0.3);

        character->ActiveEquipmentBuff(static_cast<int>(Effect::FIREIMPACT));
        Seconds(0.3);
        EXPECT_EQ(enemy->debuffDic.count(kFireDebuff) != 0, c.burns);
        // A burn ticks at once, so only an unburnt enemy shows the shock's own damage.
        if (c.burns) continue;
        const int base = character->GetAdditionalAtk(static_cast<float>(c.coefficient));
        // Rounded down twice: the base is already whole, and the raise's share of it is cut again.
        // With a base of 33 and a raise of 50 percent, 16.5 becomes 16 and the sum is 49. max()
        // turns the -1 for "no raise" into 0.
        EXPECT_EQ(Lost(*enemy), Decimal(base + static_cast<int>(static_cast<float>(std::max(c.up, 0)) * static_cast<float>(base) / 100)));
    }
}

// The near two are struck by one swing and the third stands out of reach. With all hits critical,
// the number of explosions equals the number of enemies struck.
TEST_F(StrikeOptions, EachCriticalHitExplodesAtItsEnemyAndTheExplosionsAreTakenAgain) {
    Row(kAttackExplosion).power = 50;
    Wear({{"equipBuff", kAttackExplosion}});
    Start();
    auto* option = Owned<AttackExplosionBuffObj>(Effect::ATTACKEXPLOSION);
    ASSERT_NE(option, nullptr);
    character->criticalRate = 10000;  // every hit critical
    StandEnemyObj* near = Sturdy(2.2f);
    StandEnemyObj* second = Sturdy(2.6f);
    StandEnemyObj* far = Sturdy(6);
    ASSERT_TRUE(near != nullptr && second != nullptr && far != nullptr);
    Seconds(0.3);

    // Where they stand as the swing strikes; its knock-back moves them on.
    const float places[] = {near->bodyObj->transform().position().x, second->bodyObj->transform().position().x};
    character->InputAttack();
    ASSERT_TRUE(Until([&] { return !option->effectList.empty(); }, 0.5));
    ASSERT_EQ(option->effectList.size(), 2u) << "two critical hits in one swing, two explosions";
    // Compares by place, as nothing is said about which explosion comes first in the list.
    for (const float x : places) {
        bool placed = false;
        for (AttackExplosionEffectObj* e : option->effectList) {
            placed = placed || std::abs(X(*e) - x) < 0.01f;
        }
        EXPECT_TRUE(placed) << "an explosion where the struck enemy stands";
    }
    Seconds(0.1);
    EXPECT_EQ(Lost(*far), Decimal(0)) << "nothing beyond the swing and the explosions";
    const float critical = character->GetCritialDatameEfficient();
    // A lower bound only, since the swing's own damage is part of what the enemy lost.
    EXPECT_GE(Lost(*near).ToFloat(), static_cast<float>(character->GetAdditionalAtk(50)) * critical)
        << "the explosion's hit, critical too";

    // After its time an explosion is hidden but stays in the list, where the next critical hit can
    // take it again.
    Seconds(AttackExplosionEffectObj::kShown);
    for (AttackExplosionEffectObj* e : option->effectList) EXPECT_FALSE(e->gameObject()->activeSelf());
    Seconds(0.5);
    character->InputAttack();
    Seconds(0.5);
    // A list still at two shows reuse; new explosions would have made it four.
    EXPECT_EQ(option->effectList.size(), 2u) << "the next swing takes the kept explosions again";
}

// Three runs: the first only looks for the burst on the opening frame, the second times and weighs
// the bursts without a shock, the third adds the raise and follows the chain.
TEST_F(StrikeOptions, TheLightningBurstComesOnTheRunsFirstFrameThenEveryDelayAndShocksOncePerOwnSwingBurst) {
    characterTemplate = kOwnSwingCharacter;
    // Used once per run, so that the rows hold these values again after each Boot. The raise
    // brings the shock chance from -100 to 200, which makes a shock certain.
    const auto wear = [this](const std::vector<Option>& options) {
        Row(kAutoLightning).delay = 5;
        Row(kAutoLightning).power = 100;
        Row(kAutoLightning).chance2 = -100;  // never shocks unless raised
        Row(kAutoLightningUp).chance1 = 300;
        Wear(options);
    };
    wear({{"equipBuff", kAutoLightning}});
    // Play and a single frame take the place of Start, so that the state is seen right at the
    // run's beginning.
    Play(1);
    character = run->playerObj;
    auto* burst = Owned<AutoLightningImpactBuffObj>(Effect::AUTOLIGHTNINGIMPACT);
    ASSERT_NE(burst, nullptr);
    app->RunFrames(1);
    EXPECT_TRUE(burst->lastActiveTime.has_value()) << "the first burst on the run's first frame";

    Boot();
    wear({{"equipBuff", kAutoLightning}});
    Start();
    NoCriticals();
    burst = Owned<AutoLightningImpactBuffObj>(Effect::AUTOLIGHTNINGIMPACT);
    ASSERT_NE(burst, nullptr);
    StandEnemyObj* inside = Sturdy(1.5f);
    StandEnemyObj* outside = Sturdy(8);
    ASSERT_TRUE(inside != nullptr && outside != nullptr);
    // Six seconds outlast the delay of 5, so a burst must show within the wait whatever the
    // clock's position.
    ASSERT_TRUE(Until([&] { return burst->effectObj->activeSelf(); }, 6));
    const engine::Time::Ticks first = *burst->lastActiveTime;
    std::vector<double> hits;
    Decimal before = inside->life;
    // 10.5 seconds from a burst take in that one and those at 5 and 10, but not the one at 15.
    while (engine::Time::FixedTicks() - first < engine::Time::FromSeconds(10.5)) {
        app->RunFrames(1);
        // Noted as seconds since the first burst, so the differences below are the time between
        // bursts.
        if (inside->life != before) hits.push_back(engine::Time::ToSeconds(engine::Time::FixedTicks() - first));
        before = inside->life;
    }
    ASSERT_EQ(hits.size(), 3u) << "the burst shown at the start and two more";
    EXPECT_NEAR(hits[1] - hits[0], 5, 0.1);
    EXPECT_NEAR(hits[2] - hits[1], 5, 0.1);
    // With criticals off the loss is exactly three times one burst's damage, so nothing else hurt
    // the enemy.
    EXPECT_EQ(Lost(*inside), Decimal(3 * character->GetElementAtk(100)));
    EXPECT_EQ(Lost(*outside), Decimal(0));
    EXPECT_EQ(inside->debuffDic.count(kLightningDebuff), 0u);

    // The raise makes every burst shock, and each burst starts its one chain.
    Boot();
    wear({{"equipBuff", kAutoLightning}, {"equipBuff", kAutoLightningUp}});
    Start();
    NoCriticals();
    burst = Owned<AutoLightningImpactBuffObj>(Effect::AUTOLIGHTNINGIMPACT);
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(burst->burst, nullptr);
    StandEnemyObj* a = Sturdy(1);
    StandEnemyObj* b = Sturdy(1.6f);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    ASSERT_TRUE(Until([&] { return burst->burst->electricOn; }, 6)) << "a shock starts the chain";
    // Either enemy may carry the lightning; which of them was shocked doesn't matter here.
    EXPECT_TRUE(a->debuffDic.count(kLightningDebuff) != 0 || b->debuffDic.count(kLightningDebuff) != 0);
    ASSERT_NE(burst->burst->lightnigObj, nullptr);
    EXPECT_TRUE(burst->burst->lightnigObj->activeSelf());
    Seconds(1);
    EXPECT_FALSE(burst->burst->lightnigObj->activeSelf()) << "the chain's end hides it";
}

// The quake's damage reaches both enemies alike. The upward throw is measured on the ordinary one,
// and the chance decides both together.
TEST_F(StrikeOptions, TheQuakeByItsChanceHitsWhatIsInsideAndThrowsOrdinaryEnemiesUp) {
    struct Case {
        const char* name;
        int chance;
        bool quakes;
    } cases[] = {{"chance 0 never quakes", 0, false}, {"chance 100 always quakes", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Row(kEarthquake).chance1 = c.chance;
        Row(kEarthquake).power = 100;
        Wear({{"equipBuff", kEarthquake}});
        Start();
        NoCriticals();
        auto* quake = Owned<EarthquakeBuffObj>(Effect::EARTHQUAKE);
        ASSERT_NE(quake, nullptr);
        StandEnemyObj* ordinary = Sturdy(1.5f);
        StandEnemyObj* boss = Sturdy(3, true);
        ASSERT_TRUE(ordinary != nullptr && boss != nullptr);
        Seconds(0.3);

        // As the earthquake sword's third step fires it.
        character->ActiveEquipmentBuff(static_cast<int>(Effect::EARTHQUAKE));
        // Read with no frame in between: the quake shows within the call itself.
        EXPECT_EQ(quake->effectObj->activeSelf(), c.quakes);
        float rise = 0;
        // The upward speed may be gone again after a few frames, so the highest value of six
        // frames is kept.
        for (int f = 0; f < 6; ++f) {
            app->RunFrames(1);
            rise = std::max(rise, ordinary->m_rigidbody->velocity().y);
        }
        // Without a quake the expected loss is 0, so the same checks serve both cases.
        const Decimal hit(c.quakes ? character->GetElementAtk(100) : 0);
        EXPECT_EQ(Lost(*ordinary), hit);
        EXPECT_EQ(Lost(*boss), hit);
        EXPECT_EQ(rise > 1, c.quakes) << "thrown up";
        // Waits out the quake's time on show; in the case without a quake the object has simply
        // stayed hidden.
        Seconds(EarthquakeBuffEffectObj::kShown);
        EXPECT_FALSE(quake->effectObj->activeSelf());
    }
}

}  // namespace
