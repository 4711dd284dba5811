// The element buffs on sample enemies in the real "Game" scene: fire burns, ice freezes, lightning
// chains from enemy to enemy, and the fire master's explosions keep to their cool-down.
#include "SampleEnemiesFixture.h"

#include "buffs/ElementIceBuffObj.h"
#include "buffs/ElementLightningBuffObj.h"
#include "buffs/ElementLightningObj.h"
#include "buffs/FireMasterBuffObj.h"
#include "buffs/FireMasterEffectObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "run/RunLoadout.h"

#include <string>
#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;
using runtest::kGround;

// Lands element buffs on enemies and measures what follows through their life, their debuffs and
// the state of the buff objects. A test owns a buff by uid, makes its landing certain, places a
// sturdy enemy and strikes it with a hit that deals no damage itself, so any life lost comes from
// the element. The landed debuff sits in the enemy's debuffDic under that same uid. Own has to
// come before SureLanding, which changes the entry the owned buff has on the character. Time then
// moves by frames or seconds, and expected damage comes from ElementAtk.
constexpr int kFire = 1;
constexpr int kIce = 2;
constexpr int kLightning = 3;
constexpr int kFireMaster = 47;

class ElementBuffs : public runtest::SampleEnemies {
protected:
    // The row is dereferenced unchecked, so the uid must exist in the store.
    void Own(int uid) { run->runLoadout->AddStageBuff(*store->GetStageBuffData(uid), false); }
    // A stand enemy ahead that no element kills.
    StandEnemyObj* Sturdy(float aheadX, bool boss = false) {
        auto* enemy = Spawn<StandEnemyObj>("100", aheadX, kGround);
        if (enemy == nullptr) return nullptr;
        enemy->isBoss = boss;
        // Both values are raised together so that life never stands above its maximum.
        enemy->maxLife = enemy->life = Decimal(1000000);
        return enemy;
    }
    // The owned element lands with every hit.
    void SureLanding(Effect effect) { character->atkBuffDic.at(static_cast<int>(effect))->chance1 = 100; }
    // A melee hit without damage, which lands the owned elements.
    void Hit(EnemyObject& enemy) {
        auto* sensor = enemy.bodyObj->GetComponent<EnemyCollideSensor>();
        // A failed assert leaves only this helper; the test goes on and fails at its own next
        // check.
        ASSERT_NE(sensor, nullptr);
        sensor->PlayerAttacked(0, AttackEffectObject::AttackType::MELEE, 0, 1, true, false, 0, {0, 0});
    }
    // Gives null when the buff isn't owned as well as when its object has no such component, so
    // callers assert once for both.
    template <typename T>
    T* Owned(Effect effect) const {
        const auto found = character->buffObjDic.find(static_cast<int>(effect));
        return found != character->buffObjDic.end() ? found->second->GetComponent<T>() : nullptr;
    }
    // The life each enemy lost in each frame that follows.
    std::vector<std::vector<Decimal>> Losses(const std::vector<EnemyObject*>& enemies, int frames) {
        // Only frames that changed an enemy's life get an entry, so the length of a list is the
        // number of frames with a loss. Two strikes within one frame would show up as a single,
        // larger entry.
        std::vector<std::vector<Decimal>> losses(enemies.size());
        for (int f = 0; f < frames; ++f) {
            std::vector<Decimal> before;
            for (EnemyObject* e : enemies) before.push_back(e->life);
            app->RunFrames(1);
            for (std::size_t i = 0; i < enemies.size(); ++i) {
                if (before[i] != enemies[i]->life) losses[i].push_back(before[i] - enemies[i]->life);
            }
        }
        return losses;
    }
    // The plain strike from the row's power and the character's attack. The halving for a boss and
    // the minimum of 1 are left to the tests.
    Decimal ElementAtk(int uid) const {
        return Decimal(character->GetElementAtk(static_cast<float>(store->GetStageBuffData(uid)->power)));
    }
};

TEST_F(ElementBuffs, FireBurnsEverySecondForItsTimeThenLeavesTheEnemy) {
    struct Case {
        const char* name;
        bool boss;
        int characterAtk;  // 0 keeps the sample character's
    };
    // An attack of 1 pushes the computed burn below 1, which brings the minimum into play.
    const Case cases[] = {{"an ordinary enemy", false, 0}, {"a boss takes half", true, 0}, {"never below 1", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        if (c.characterAtk != 0) character->atk = c.characterAtk;
        Own(kFire);
        SureLanding(Effect::ELEMENTF);
        StandEnemyObj* enemy = Sturdy(10, c.boss);
        ASSERT_NE(enemy, nullptr);
        Seconds(0.2);
        Hit(*enemy);
        ASSERT_TRUE(enemy->debuffDic.count(kFire));
        // Kept apart from the dictionary, because the test must still be able to ask for the
        // object after its entry is gone.
        const engine::Handle<engine::GameObject> debuff(enemy->debuffDic.at(kFire));
        const engine::Time::Ticks landed = engine::Time::FixedTicks();
        std::vector<double> ticks;
        Decimal each;
        for (int f = 0; f < 240; ++f) {
            const Decimal before = enemy->life;
            app->RunFrames(1);
            if (before == enemy->life) continue;
            // Overwritten on each tick, so the comparison below sees the damage of the last one.
            each = before - enemy->life;
            ticks.push_back(engine::Time::ToSeconds(engine::Time::FixedTicks() - landed));
        }
        Decimal expected = ElementAtk(kFire);
        // Halved before the minimum is applied. The other way round, a boss could end up with a
        // tick of one half.
        if (c.boss) expected = expected * Decimal::FromFloat(0.5f);
        if (expected < Decimal(1)) expected = Decimal(1);
        EXPECT_EQ(each, expected);
        ASSERT_EQ(ticks.size(), 3u) << "three ticks in its three seconds";
        // The burn is checked once a frame and its second must have fully passed, so each tick may
        // come up to a frame and a physics step late.
        const double late = 1.0 / engine::Time::targetFrameRate() + engine::Time::ToSeconds(engine::Time::FixedStepTicks());
        // The first tick doesn't wait a second. With 60 frames a second and a 0.02 s physics step,
        // the allowance is about 0.037 s.
        EXPECT_LE(ticks[0], late) << "the first on the first steps after the landing";
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            // Strictly more than a second: the burn ticks only once its second has fully passed,
            // and the delay is bounded just below.
            EXPECT_GT(ticks[i] - ticks[i - 1], 1.0) << i;
            EXPECT_LE(ticks[i] - ticks[i - 1], 1.0 + late) << i;
        }
        EXPECT_FALSE(enemy->debuffDic.count(kFire)) << "the enemy took the burn off at its end";
        EXPECT_FALSE(debuff) << "and let its object go";
    }
}

TEST_F(ElementBuffs, IceFreezesForItsTimeAndABossForATenthWithOneHit) {
    struct Case {
        const char* name;
        bool boss;
        float frozenFor;
        float scale;
    };
    const Case cases[] = {{"an ordinary enemy", false, 2.0f, 1}, {"a boss", true, ElementIceBuffObj::kBossFreeze, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        Own(kIce);
        SureLanding(Effect::ELEMENTI);
        StandEnemyObj* enemy = Sturdy(10, c.boss);
        ASSERT_NE(enemy, nullptr);
        Seconds(0.2);
        const Decimal life = enemy->life;
        Hit(*enemy);
        ASSERT_TRUE(enemy->debuffDic.count(kIce));
        // The dictionary entry goes when the freeze ends but the object stays for its thaw, so the
        // two are followed separately.
        const engine::Handle<engine::GameObject> ice(enemy->debuffDic.at(kIce));
        app->RunFrames(2);
        EXPECT_TRUE(enemy->GetFreezeOn());
        EXPECT_FLOAT_EQ(ice->transform().localScale().x, c.scale);
        // The hit carries no damage, so an ordinary enemy must lose nothing at all while a boss
        // loses one full element strike.
        EXPECT_EQ(life - enemy->life, c.boss ? ElementAtk(kIce) : Decimal(0)) << "only a boss takes the element hit";
        // The margin of 0.05 s takes the check past the end of the freeze but keeps it ahead of
        // the thaw's end, which the next wait covers.
        Seconds(c.frozenFor + 0.05);
        EXPECT_FALSE(enemy->GetFreezeOn());
        EXPECT_FALSE(enemy->debuffDic.count(kIce));
        EXPECT_TRUE(ice) << "the ice stays for its thaw";
        Seconds(0.4);
        EXPECT_FALSE(ice) << "the thaw's end takes it away";
    }
}

TEST_F(ElementBuffs, AChainOfThreeAmongTwoEnemiesStrikesTheFirstAgain) {
    struct Case {
        const char* name;
        bool firstIsBoss;
    };
    for (const Case& c : {Case{"ordinary enemies", false}, Case{"a boss first", true}}) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        Own(kLightning);
        SureLanding(Effect::ELEMENTL);
        StandEnemyObj* a = Sturdy(10, c.firstIsBoss);
        StandEnemyObj* b = Sturdy(13);
        ASSERT_TRUE(a != nullptr && b != nullptr);
        Seconds(0.2);
        // Read before the hit because the first strike lands within that call, before any frame
        // runs.
        const Decimal lifeA = a->life;
        Hit(*a);
        const Decimal strike = ElementAtk(kLightning);
        // Only the boss's own share is halved; the ordinary enemy struck next still takes the full
        // strike.
        EXPECT_EQ(lifeA - a->life, c.firstIsBoss ? strike / Decimal(2) : strike) << "the first strike comes with the hit";
        // Recording starts after the first strike, so a chain of three leaves two losses here, one
        // for each enemy.
        const auto losses = Losses({a, b}, 3);
        ASSERT_EQ(losses[1].size(), 1u);
        EXPECT_EQ(losses[1][0], strike) << "then the other enemy";
        ASSERT_EQ(losses[0].size(), 1u);
        EXPECT_EQ(losses[0][0], c.firstIsBoss ? strike / Decimal(2) : strike) << "then the first again";
        EXPECT_TRUE(a->debuffDic.count(kLightning));
        EXPECT_TRUE(a->GetElectricShock());
        auto* lightning = Owned<ElementLightningBuffObj>(Effect::ELEMENTL);
        ASSERT_NE(lightning, nullptr);
        Seconds(0.2);
        // The ended chain has to free the buff and hide its effect, as a buff still active would
        // keep the next landing from chaining.
        EXPECT_FALSE(lightning->GetBuffActive()) << "the chain ended";
        EXPECT_FALSE(lightning->effectObj->activeSelf());
    }
}

TEST_F(ElementBuffs, ALandingDuringAChainStartsNoSecondButStillMarksItsEnemy) {
    Start();
    Own(kLightning);
    SureLanding(Effect::ELEMENTL);
    StandEnemyObj* a = Sturdy(10);
    StandEnemyObj* b = Sturdy(13);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    Seconds(0.2);
    // Taken before both hits. No frame runs between them, so the first chain has not reached this
    // enemy when its life is compared.
    const Decimal lifeB = b->life;
    Hit(*a);
    Hit(*b);
    EXPECT_EQ(lifeB, b->life) << "no chain of its own";
    EXPECT_TRUE(b->debuffDic.count(kLightning));
    const auto losses = Losses({a, b}, 10);
    // The chain of three has already struck once inside the first hit, leaving two. A second chain
    // would add strikes to this sum; ten frames give it time to show.
    EXPECT_EQ(losses[0].size() + losses[1].size(), 2u) << "the first chain's two further strikes only";
}

// A chain asked for more targets than it has strike visuals ends where they run out, and the next
// landing starts a new one.
TEST_F(ElementBuffs, AChainLongerThanItsVisualsEndsAndTheNextLandingChainsAgain) {
    Start();
    // Changed before the buff is owned, so the run takes it on with five targets.
    store->GetStageBuffData(kLightning)->target = 5;
    Own(kLightning);
    SureLanding(Effect::ELEMENTL);
    StandEnemyObj* a = Sturdy(10);
    StandEnemyObj* b = Sturdy(13);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    Seconds(0.2);
    Hit(*a);
    const auto losses = Losses({a, b}, 10);
    // The first strike on A fell inside the hit and isn't recorded. Of the four strikes A, B, A, B
    // that leaves one loss for A and two for B, and the fifth target is never reached.
    EXPECT_EQ(losses[0].size(), 1u);
    EXPECT_EQ(losses[1].size(), 2u) << "strikes A, B, A, B: the fourth has no visual and ends the chain";
    Seconds(0.2);
    auto* lightning = Owned<ElementLightningBuffObj>(Effect::ELEMENTL);
    ASSERT_NE(lightning, nullptr);
    EXPECT_FALSE(lightning->GetBuffActive());
    const Decimal lifeA = a->life;
    // Shows that running out of visuals released the buff: while a chain counts as active, a
    // landing strikes nobody.
    Hit(*a);
    EXPECT_LT(a->life, lifeA) << "a new chain";
}

TEST_F(ElementBuffs, TheFireMasterExplodesOncePerCoolDownAndKeepsItsHitEffects) {
    Start();
    Own(kFireMaster);
    StandEnemyObj* enemy = Sturdy(10);
    ASSERT_NE(enemy, nullptr);
    Seconds(0.2);
    auto* master = Owned<FireMasterBuffObj>(Effect::FIREMASTER);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(master->fireMasterEffectObj, nullptr);
    // Every frame for four seconds the fire lands on the enemy.
    int explosions = 0;
    const Decimal life = enemy->life;
    // The end is set in game time and not in frames, so the number of cool-downs that fit doesn't
    // depend on the frame rate.
    const engine::Time::Ticks end = engine::Time::FixedTicks() + engine::Time::FromSeconds(4);
    while (engine::Time::FixedTicks() < end) {
        // The stamp moves only when an explosion is let through, so comparing it around the call
        // separates those from landings refused by the cool-down.
        const auto stamp = master->lastBuffTime;
        character->ActiveBuff(static_cast<int>(Effect::FIREMASTER), enemy->gameObject());
        if (master->lastBuffTime != stamp) ++explosions;
        app->RunFrames(1);
    }
    // A fourth would be due at about 4.5 s, after the loop has ended.
    EXPECT_EQ(explosions, 3) << "at about 0, 1.5 and 3 s of its 1.5 s cool-down";
    EXPECT_LT(enemy->life, life);
    // Three explosions on one enemy must share a single effect; a list growing with each of them
    // would pile up objects during a long run.
    EXPECT_EQ(master->fireMasterEffectObj->hitEffects.hitEffectList.size(), 1u) << "one hit effect, reused";
    Seconds(0.6);
    EXPECT_FALSE(master->fireMasterEffectObj->gameObject()->activeSelf()) << "hidden at its clip's end";
}

}  // namespace
