// The lightning master and the instant kill on sample enemies in the real "Game" scene: a
// thunderbolt strikes each enemy inside it once and keeps to its cool-down, and the instant kill
// takes ordinary enemies only, reusing its death visual.
#include "BuffSceneFixture.h"

#include "buffs/DeathBuffObj.h"
#include "buffs/LightningMasterBuffObj.h"
#include "buffs/LightningMasterEffectObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "run/RunLoadout.h"

#include <string>
#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;
using runtest::kGround;

// The first number is an element, used as the key in an enemy's debuffDic; the other two are the
// numbers of the buffs to own.
constexpr int kLightning = 3;
constexpr int kLightningMaster = 49;
constexpr int kDeath = 30;

class StrikeBuffs : public runtest::BuffScene {
protected:
    // An extra hit without damage that lands lightning, as a buff's strike does.
    void LandLightning(EnemyObject& enemy) {
        // The hit goes in through the body's sensor. The ASSERT ends only this helper, not the
        // test that called it.
        auto* sensor = enemy.bodyObj->GetComponent<EnemyCollideSensor>();
        ASSERT_NE(sensor, nullptr);
        sensor->PlayerAttacked(0, AttackEffectObject::AttackType::ADDITIONAL, 0, 1, true, true, kLightning, {0, 0});
    }
    // How many times each enemy lost life in the frames that follow.
    std::vector<int> HitsOver(const std::vector<EnemyObject*>& enemies, double seconds) {
        // Steps frame by frame and compares each enemy's life before and after. It counts frames
        // with a change, so two strikes within one frame would count as one, and what was lost
        // before the call isn't seen.
        std::vector<int> hits(enemies.size());
        const engine::Time::Ticks end = engine::Time::FixedTicks() + engine::Time::FromSeconds(static_cast<float>(seconds));
        while (engine::Time::FixedTicks() < end) {
            std::vector<Decimal> before;
            for (EnemyObject* e : enemies) before.push_back(e->life);
            app->RunFrames(1);
            for (std::size_t i = 0; i < enemies.size(); ++i) hits[i] += before[i] != enemies[i]->life ? 1 : 0;
        }
        return hits;
    }
};

TEST_F(StrikeBuffs, AThunderboltStrikesEachEnemyInsideItOnceAndKeepsToItsCoolDown) {
    Start();
    NoCriticals();
    Own(kLightningMaster);
    auto* master = Owned<LightningMasterBuffObj>(Effect::LIGHTNINGMASTER);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(master->lightningMasterEffectObj, nullptr);
    // A sure chance, so that whether a bolt comes depends on the cool-down alone.
    master->stageBuffData.chance1 = 100;
    // The first two stand close enough for one bolt; the third is well outside it.
    StandEnemyObj* a = Sturdy(10);
    StandEnemyObj* b = Sturdy(10.6f);
    StandEnemyObj* far = Sturdy(15);
    ASSERT_TRUE(a != nullptr && b != nullptr && far != nullptr);
    Seconds(0.3);
    // Taken before either landing, so the difference later on is the whole loss. The landings deal
    // no damage themselves, and with criticals off the bolt's damage is an exact number.
    const Decimal lifeB = b->life;

    LandLightning(*a);
    engine::GameObject* bolt = master->lightningMasterEffectObj->gameObject();
    EXPECT_TRUE(bolt->activeSelf());
    // The bolt comes down on the enemy on which the lightning landed.
    EXPECT_NEAR(bolt->transform().position().x, a->bodyObj->transform().position().x, 1e-4);
    // No frame has run since the first landing, so this falls into the cool-down and must not
    // bring a second bolt.
    LandLightning(*b);
    EXPECT_EQ(HitsOver({a, b, far}, 1.0), (std::vector<int>{1, 1, 0}))
        << "one bolt for both landings within the cool-down, one strike on each enemy inside it";
    EXPECT_EQ(lifeB - b->life, Decimal(character->GetAdditionalAtk(static_cast<float>(master->GetPower()))));
    EXPECT_TRUE(b->debuffDic.count(kLightning)) << "a sure element chance puts lightning on what it strikes";
    EXPECT_FALSE(bolt->activeSelf()) << "the bolt's clip ended it";

    // Together with the second spent in HitsOver, 1.6 seconds have gone by since the first bolt,
    // enough for the cool-down to pass.
    Seconds(0.6);
    LandLightning(*b);
    EXPECT_EQ(HitsOver({a, b, far}, 1.0), (std::vector<int>{1, 1, 0})) << "past the cool-down a new bolt";
}

TEST_F(StrikeBuffs, TheInstantKillTakesOrdinaryEnemiesByItsChanceAndNeverABoss) {
    struct Case {
        const char* name;
        int chance;
        bool boss;
        bool killed;
    };
    const Case cases[] = {
        {"a chance of 0 never kills", 0, false, false},
        {"a chance of 100 kills every ordinary enemy", 100, false, true},
        {"never a boss", 100, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case boots and starts a run of its own, with its own buff and enemy.
        Boot();
        Start();
        Own(kDeath);
        auto* death = Owned<DeathBuffObj>(Effect::DEATH);
        ASSERT_NE(death, nullptr);
        // Set on the buff once it is owned, as this is the data it rolls with.
        death->stageBuffData.chance1 = c.chance;
        StandEnemyObj* enemy = Sturdy(2.5f, c.boss);
        ASSERT_NE(enemy, nullptr);
        Seconds(0.3);
        character->InputAttack();
        Seconds(0.5);
        // Shows that the swing landed; otherwise an enemy left alive might only mean a miss.
        EXPECT_LT(enemy->life, Decimal(kSturdyLife)) << "the swing hit";
        EXPECT_EQ(enemy->dead, c.killed);
        // The visual may already have been handed back by now, so both lists are added up: one for
        // a kill, none without.
        EXPECT_EQ(death->useEffectObjects.size() + death->unuseEffectObjects.size(), c.killed ? 1u : 0u);
    }
}

// Each death visual plays where its enemy stood and is handed back at its clip's end, to be taken
// by the next kill.
TEST_F(StrikeBuffs, TheDeathVisualIsTakenAgainByTheNextKill) {
    Start();
    Own(kDeath);
    auto* death = Owned<DeathBuffObj>(Effect::DEATH);
    ASSERT_NE(death, nullptr);
    death->stageBuffData.chance1 = 100;
    StandEnemyObj* first = Sturdy(10);
    StandEnemyObj* second = Sturdy(12);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    Seconds(0.3);
    // Calls the effect directly, with no swing, so the moment of each kill is known and the visual
    // can be checked at once.
    death->BuffEffect(first->gameObject());
    EXPECT_TRUE(first->dead);
    ASSERT_EQ(death->useEffectObjects.size(), 1u);
    engine::GameObject* effect = death->useEffectObjects.front();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_NEAR(effect->transform().position().x, first->transform().position().x, 1e-4);
    // Longer than the clip, whose end moves the visual from the list in use to the spare one.
    Seconds(0.6);
    EXPECT_TRUE(death->useEffectObjects.empty()) << "its clip's end handed it back";
    ASSERT_EQ(death->unuseEffectObjects.size(), 1u);
    death->BuffEffect(second->gameObject());
    EXPECT_TRUE(second->dead);
    ASSERT_EQ(death->useEffectObjects.size(), 1u);
    // Comparing the pointers shows that no second visual was made for the second kill.
    EXPECT_EQ(death->useEffectObjects.front(), effect) << "the same visual, moved to the second enemy";
    EXPECT_TRUE(death->unuseEffectObjects.empty());
    EXPECT_NEAR(effect->transform().position().x, second->transform().position().x, 1e-4);
}

}  // namespace
