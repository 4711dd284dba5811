// The run's small effects over the sample pack: death bursts, pick-up sparkles, rising-hit
// particles and the air jump's puff play and go back to their pools.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/DoubleJumpEffect.h"
#include "character/EffectObj.h"
#include "character/EnemyDeadEffect.h"
#include "character/GetItemEffect.h"
#include "enemies/EnemyObject.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Animator.h"
#include "run/GameUI.h"
#include "run/NewInfoUI.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

class RunEffectTest : public runtest::SampleStage {
protected:
    void SetUp() override {
        Play(1);
        character = run->playerObj;
        ASSERT_NE(character, nullptr);
        // The start map's shop holds time still until it is closed.
        for (int i = 0; i < 300; ++i) {
            app->RunFrames(1);
            BuffShopUI* shop = GameUI::instance ? GameUI::instance->buffShopUI : nullptr;
            if (shop && shop->IsOpen()) shop->UIOff();
            if (engine::Time::timeScale() > 0 && character->control) break;
        }
        ASSERT_GT(engine::Time::timeScale(), 0);
    }
    // Plays on for that much game time as a player does, closing each first-appearance card once
    // it can be closed.
    void Run(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            app->RunFrames(1);
            NewInfoUI* card = GameUI::instance ? GameUI::instance->newInfoUI : nullptr;
            if (card && card->IsOpen() && card->tweenEnd) card->UIOff();
        }
    }
    CharacterObject* character = nullptr;
};

TEST_F(RunEffectTest, TwoDeathsInOneFrameMakeTwoBurstsThatTheNextTwoReuse) {
    ASSERT_TRUE(run->enemyDeadEffectList.empty()) << "no enemy died yet";
    EnemyDeadEffect* first = run->EnemyDeadEffectOn({1, 0, 0});
    EnemyDeadEffect* second = run->EnemyDeadEffectOn({2, 0, 0});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(run->enemyDeadEffectList.empty());
    // A real death meanwhile would take a burst from the pool.
    int deaths = 0;
    run->onEnemyKilled = [&deaths](const EnemyObject&, const std::array<int, 4>&) { ++deaths; };
    Run(1.2);  // the bursts' particles last 1.1 s
    ASSERT_EQ(deaths, 0);
    EXPECT_EQ(run->enemyDeadEffectList, (std::vector<EnemyDeadEffect*>{first, second})) << "both back once their particles stopped";
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(run->EnemyDeadEffectOn({3, 0, 0}), first);
    EXPECT_EQ(run->EnemyDeadEffectOn({4, 0, 0}), second);
    EXPECT_FLOAT_EQ(second->transform().position().x, 4);
    EXPECT_TRUE(second->gameObject()->activeSelf());
}

// The automatic attack kills stage 1's first enemies: each death bursts where the enemy fell and
// the burst comes back to the run's pool.
TEST_F(RunEffectTest, AKillInTheRunBurstsWhereTheEnemyDiedAndTheBurstReturnsToThePool) {
    // Places on the stage, which may scroll on in the frame of the kill.
    const engine::Transform& stage = scene->stageRoot->transform();
    std::vector<engine::Vector3> deaths;
    run->onEnemyKilled = [&deaths, &stage](const EnemyObject& enemy, const std::array<int, 4>&) {
        deaths.push_back(enemy.transform().position() - stage.position());
    };
    if (!GameUI::instance->autoAttackOn) GameUI::instance->AutoAttackClick();
    for (int i = 0; i < 30 * 20 && deaths.empty(); ++i) Run(1.0 / 30);
    ASSERT_FALSE(deaths.empty()) << "the sword kills an enemy";
    GameUI::instance->AutoAttackClick();  // no later kill to take the burst from the pool again
    std::vector<EnemyDeadEffect*> playing;
    for (EnemyDeadEffect* burst : scene->stageRoot->gameObject()->GetComponentsInChildren<EnemyDeadEffect>()) {
        if ((burst->transform().position() - stage.position() - deaths.front()).Magnitude() < 0.01f) playing.push_back(burst);
    }
    ASSERT_EQ(playing.size(), 1u) << "one burst at the enemy's position";
    EXPECT_TRUE(playing.front()->particle->isPlaying());
    const auto pooled = [&] {
        return std::find(run->enemyDeadEffectList.begin(), run->enemyDeadEffectList.end(), playing.front()) !=
               run->enemyDeadEffectList.end();
    };
    EXPECT_FALSE(pooled());
    Run(1.2);
    EXPECT_TRUE(pooled());
    EXPECT_FALSE(playing.front()->gameObject()->activeSelf());
}

TEST_F(RunEffectTest, PickUpSparklesGoBackToTheCharactersPoolAndTheFirstIdleOneIsReused) {
    // The run's own pick-ups may have left sparkles idle already; they stay in the pool.
    const std::vector<GetItemEffect*> before = character->getItemEffectList;
    character->GetItemEffectOn({1, 0, 0});
    character->GetItemEffectOn({2, 0, 0});
    Run(1);
    const std::vector<GetItemEffect*>& pool = character->getItemEffectList;
    ASSERT_GE(pool.size(), 2u);
    ASSERT_GE(pool.size(), before.size());
    for (const GetItemEffect* sparkle : pool) {
        EXPECT_EQ(sparkle->playerObj, character);
        EXPECT_FALSE(sparkle->gameObject()->activeSelf()) << "back once its particles stopped";
    }
    const std::vector<GetItemEffect*> idle = pool;
    character->GetItemEffectOn({3, 0, 0});
    EXPECT_EQ(pool.size(), idle.size() - 1);
    EXPECT_TRUE(idle.front()->gameObject()->activeSelf()) << "the first idle one plays again";
    EXPECT_FLOAT_EQ(idle.front()->transform().position().x, 3);
}

TEST_F(RunEffectTest, ARisingHitParticleReusedKeepsItsScale) {
    character->JumpUpperAtkParticleOn({1, 0, 0});
    Run(0.4);
    ASSERT_EQ(character->jumpUpperAtkParticleEffectList.size(), 1u);
    EffectObj* particle = character->jumpUpperAtkParticleEffectList.front();
    EXPECT_FALSE(particle->gameObject()->activeSelf());
    EXPECT_EQ(particle->character, character);
    character->JumpUpperAtkParticleOn({2, 0, 0});
    EXPECT_TRUE(particle->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(particle->transform().localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(particle->transform().localScale().y, 0.3f);
}

TEST_F(RunEffectTest, TheAirJumpsPuffHidesAtTheEndOfItsAnimation) {
    ASSERT_NE(character->doubleJumpEffectAni, nullptr);
    engine::GameObject* puff = character->doubleJumpEffectAni->gameObject();
    puff->SetActive(true);
    character->doubleJumpEffectAni->Play("fx_double_jump", -1, 0);
    Run(0.2);
    EXPECT_TRUE(puff->activeSelf());
    Run(0.3);
    EXPECT_FALSE(puff->activeSelf());
}

}  // namespace
