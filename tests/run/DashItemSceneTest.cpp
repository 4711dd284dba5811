// The dash and jump items in the "Game" scene over the sample pack: the character that takes the
// dash item dashes through the enemy ahead on the run's own dash and is given back to the run after
// it; the jump item throws it up, striking the enemy just behind it.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/DashSkillObj.h"
#include "character/FrontSensor.h"
#include "character/JumpItemEffect.h"
#include "character/SkillObject.h"
#include "client/PrefabManager.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/GameUI.h"
#include "run/StageItemObject.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

namespace {

class DashItemScene : public runtest::SampleStage {
protected:
    // Chapter stage 1 past its opening shop, the character running.
    void Start() {
        Play(1);
        character = run->playerObj;
        ASSERT_NE(character, nullptr);
        ASSERT_NE(character->dashSkillObject, nullptr) << "the character template carries the dash skill";
        for (int i = 0; i < 180; ++i) {
            app->RunFrames(1);
            if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
        }
        character->opening = false;
        engine::Time::SetTimeScale(1);
    }
    // One of the map's items, dropped where the character stands.
    void TakeItem(const char* name) {
        engine::GameObject* item = PrefabManager::Create(name, scene->stageRoot->gameObject());
        ASSERT_NE(item, nullptr);
        item->transform().SetPosition(character->transform().position() + engine::Vector3{0, 0.8f, 0});
        item->SetActive(true);
        for (int i = 0; i < 10 && item->activeSelf(); ++i) app->RunFrames(1);
        ASSERT_FALSE(item->activeSelf()) << "collected";
    }
    // A stand enemy of the sample rows, aheadX in front of the character (behind it when negative)
    // at its height.
    EnemyObject* SpawnAhead(float aheadX) {
        return SpawnStandEnemy(character->transform().position() + engine::Vector3{aheadX, 0.4f, 0});
    }

    CharacterObject* character = nullptr;
};

TEST_F(DashItemScene, TheCharacterDashesThroughTheEnemyAheadAndRunsOnAfterTheDash) {
    Start();
    TakeItem("Map/DashItem");
    EXPECT_TRUE(run->dashOn) << "the run's own dash, with no end of its own";
    EXPECT_TRUE(character->skillOn);
    EXPECT_TRUE(character->windFieldOn);
    EXPECT_TRUE(character->dashSkillObject->on);
    EXPECT_TRUE(character->GetInvincibleOn());
    EXPECT_FALSE(character->frontSensor->sensorOn);

    EnemyObject* enemy = SpawnAhead(1.5f);
    ASSERT_NE(enemy, nullptr);
    const engine::Decimal lifeBefore = enemy->life;
    for (int i = 0; i < 20 && enemy->life == lifeBefore; ++i) app->RunFrames(1);
    EXPECT_LT(enemy->life, lifeBefore) << "struck at dash power";
    auto* dash = dynamic_cast<DashSkillObj*>(character->dashSkillObject);
    ASSERT_NE(dash, nullptr);
    EXPECT_TRUE(runtest::HitVisualShown(dash->slashObj, dash->slashAnimator)) << "a spark and a slash where it struck";
    app->RunSeconds(0.4);
    EXPECT_FALSE(runtest::HitVisualShown(dash->slashObj, dash->slashAnimator)) << "gone at the slash's end";

    app->RunSeconds(1);
    EXPECT_FALSE(run->dashOn);
    EXPECT_FALSE(character->skillOn);
    EXPECT_FALSE(character->windFieldOn);
    EXPECT_FALSE(character->dashSkillObject->on);
    EXPECT_TRUE(character->frontSensor->sensorOn);
}

// The dash strikes what it meets on the way: an enemy standing in its box already when the dash
// starts was met before it and is passed unharmed, as one left behind is.
TEST_F(DashItemScene, AnEnemyAlreadyInTheDashBoxAtTheStartIsPassedUnharmedAndOnesMetOnTheWayAreStruck) {
    Start();
    EnemyObject* inside = SpawnAhead(0.9f);
    ASSERT_NE(inside, nullptr);
    // The character's swings before the dash leave it standing.
    inside->maxLife = inside->life = engine::Decimal(1'000'000);
    app->RunFrames(2);
    TakeItem("Map/DashItem");
    ASSERT_TRUE(character->dashSkillObject->on);
    const engine::Decimal insideLife = inside->life;
    EnemyObject* ahead = SpawnAhead(3);
    ASSERT_NE(ahead, nullptr);
    const engine::Decimal aheadLife = ahead->life;

    for (int i = 0; i < 60 && character->dashSkillObject->on; ++i) app->RunFrames(1);
    EXPECT_LT(ahead->life, aheadLife) << "met on the way";
    EXPECT_EQ(inside->life, insideLife) << "in the box before the dash began";
    EXPECT_LT(inside->transform().position().x, character->transform().position().x - 1) << "left behind";
}

TEST_F(DashItemScene, TheJumpItemThrowsTheCharacterUpStrikingTheEnemyJustBehindIt) {
    Start();
    // Just behind it, out of reach of its sword.
    EnemyObject* enemy = SpawnAhead(-0.7f);
    ASSERT_NE(enemy, nullptr);
    const engine::Decimal lifeBefore = enemy->life;
    const float groundY = character->transform().position().y;
    TakeItem("Map/JumpItem");
    EXPECT_TRUE(character->jumpItemOn);
    EXPECT_TRUE(character->GetInvincibleOn());
    EXPECT_FALSE(character->dashSkillObject->gameObject()->GetComponent<engine::BoxCollider2D>()->enabled());

    for (int i = 0; i < 20 && enemy->life == lifeBefore; ++i) app->RunFrames(1);
    EXPECT_LT(enemy->life, lifeBefore) << "struck by the hit box";
    EXPECT_TRUE(runtest::HitVisualShown(character->jumpItemObj->slashObj, character->jumpItemObj->slashAnimator));
    app->RunSeconds(0.3);
    EXPECT_GT(character->transform().position().y, groundY + 1) << "thrown up";
    EXPECT_FALSE(character->jumpItemOn);
    EXPECT_FALSE(character->jumpItemObj->gameObject()->activeSelf());
    EXPECT_FALSE(character->dashSkillObject->gameObject()->GetComponent<engine::BoxCollider2D>()->enabled())
        << "no dash runs to need it";
}

}  // namespace
