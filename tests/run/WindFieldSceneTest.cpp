// Infinite mode over the sample pack: the wind energy the maps give fills the gauge, and each full
// gauge carries the character through the stage in a wind field at the wind-field speed, after
// which the run goes on at its own speed until the next gauge fires.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/FrontSensor.h"
#include "character/InfiniteWindFieldObj.h"
#include "enemies/EnemyObject.h"
#include "run/GameUI.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

namespace {

class WindFieldScene : public runtest::SampleStage {
protected:
    // The first infinite level past its opening shop, the character running; the wind field the
    // maps' energy fires meanwhile is waited out.
    void Start() {
        PlayStage(StageData::MapType::INFINITE, 1, 5);
        character = run->playerObj;
        ASSERT_NE(character, nullptr);
        ASSERT_NE(character->infiniteWindFieldObj, nullptr) << "the character template carries the wind field";
        for (int i = 0; i < 180; ++i) Step();
        character->opening = false;
        engine::Time::SetTimeScale(1);
        for (int i = 0; i < 60 * 10 && character->infiniteWindFieldOn; ++i) Step();
    }
    // A frame with any shop the maps open closed again, so the run never holds.
    void Step() {
        app->RunFrames(1);
        if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
    }
    void StepSeconds(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) Step();
    }
    CharacterObject* character = nullptr;
};

TEST_F(WindFieldScene, TheMapsWindEnergyFiresWindFieldsOfFiveSecondsOneAfterAnother) {
    Start();
    StageRoot* root = scene->stageRoot;
    int fired = 0;
    for (int frame = 0; frame < 60 * 90 && fired < 2; ++frame) {
        const bool before = character->infiniteWindFieldOn;
        Step();
        if (before || !character->infiniteWindFieldOn) continue;
        ++fired;
        SCOPED_TRACE(fired);
        const double began = engine::Time::time();
        EXPECT_TRUE(character->infiniteWindFieldObj->on);
        EXPECT_TRUE(character->GetInvincibleOn());
        EXPECT_FALSE(character->frontSensor->sensorOn);
        if (run->dashOn) {
            EXPECT_FLOAT_EQ(root->GetMoveSpeed(), static_cast<float>(run->infiniteWindFieldSpeed));
        }
        if (fired == 1) {
            EnemyObject* enemy = SpawnStandEnemy(character->transform().position() + engine::Vector3{1.5f, 0.4f, 0});
            ASSERT_NE(enemy, nullptr);
            const engine::Decimal before = enemy->life;
            for (int i = 0; i < 20 && enemy->life == before; ++i) Step();
            EXPECT_LT(enemy->life, before) << "struck by the field";
            InfiniteWindFieldObj& field = *character->infiniteWindFieldObj;
            EXPECT_TRUE(runtest::HitVisualShown(field.slashObj, field.slashAnimator)) << "a spark and a slash where it struck";
        }
        StepSeconds(4.8 - (engine::Time::time() - began));
        EXPECT_TRUE(character->infiniteWindFieldOn) << "the sample's 500 hundredths of a second";
        // Looked at in the frame it ends: the maps' energy may start the next one soon after.
        const double end = engine::Time::time() + 0.4;
        while (character->infiniteWindFieldOn && engine::Time::time() < end) Step();
        EXPECT_FALSE(character->infiniteWindFieldOn);
        EXPECT_FALSE(character->infiniteWindFieldObj->on);
        EXPECT_FALSE(run->dashOn);
        EXPECT_NE(root->GetMoveSpeed(), static_cast<float>(run->infiniteWindFieldSpeed));
        EXPECT_TRUE(character->frontSensor->sensorOn);
        EXPECT_FALSE(character->skillOn);
    }
    EXPECT_EQ(fired, 2) << "two wind fields from the maps' energy";
}

// The field strikes what it meets on the way: an enemy standing in its box already when the gauge
// fires was met before and is passed unharmed.
TEST_F(WindFieldScene, AnEnemyAlreadyInTheFieldWhenItStartsIsPassedUnharmedAndOnesMetOnTheWayAreStruck) {
    Start();
    ASSERT_FALSE(character->infiniteWindFieldOn);
    // The maps' energy is kept from firing one first.
    run->windField = 0;
    EnemyObject* inside = SpawnStandEnemy(character->transform().position() + engine::Vector3{0.9f, 0.4f, 0});
    ASSERT_NE(inside, nullptr);
    // The character's swings before the field leave it standing.
    inside->maxLife = inside->life = engine::Decimal(1'000'000);
    Step();
    Step();
    ASSERT_FALSE(character->infiniteWindFieldOn);
    run->AddWindFieldItem(run->infiniteWindFieldMax);
    ASSERT_TRUE(character->infiniteWindFieldObj->on);
    const engine::Decimal insideLife = inside->life;
    EnemyObject* ahead = SpawnStandEnemy(character->transform().position() + engine::Vector3{3, 0.4f, 0});
    ASSERT_NE(ahead, nullptr);
    const engine::Decimal aheadLife = ahead->life;

    for (int i = 0; i < 60 && inside->transform().position().x > character->transform().position().x - 2; ++i) Step();
    EXPECT_LT(ahead->life, aheadLife) << "met on the way";
    EXPECT_EQ(inside->life, insideLife) << "in the field before it began";
    EXPECT_LT(inside->transform().position().x, character->transform().position().x - 2) << "left behind";
}

}  // namespace
