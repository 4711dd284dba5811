// Infinite mode over the sample pack: the wind energy the maps give fills the gauge, and each full
// gauge carries the character through the stage in a wind field at the wind-field speed, after
// which the run goes on at its own speed until the next gauge fires.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/FrontSensor.h"
#include "character/InfiniteWindFieldObj.h"
#include "character/MagnetSelfObj.h"
#include "enemies/EnemyObject.h"
#include "enemies/EnemyParts.h"
#include "engine/physics/Collider2D.h"
#include "run/GameUI.h"
#include "run/StageItemObject.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // A gauge the first maps' coins fill: the sample's wants the maps of a played run, and the
    // character here stops at the first wall.
    run->infiniteWindFieldMax = 10;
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
        EXPECT_TRUE(run->dashOn) << "the run's dash carries the field";
        EXPECT_FLOAT_EQ(root->GetMoveSpeed(), static_cast<float>(run->infiniteWindFieldSpeed));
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
    // No energy of the maps' items or of the kills' coins fires one first: the gauge is out of their
    // reach until the test fills it.
    run->windField = 0;
    const int gauge = run->infiniteWindFieldMax;
    run->infiniteWindFieldMax = 1 << 20;
    EnemyObject* inside = SpawnStandEnemy(character->transform().position() + engine::Vector3{0.9f, 0.4f, 0});
    ASSERT_NE(inside, nullptr);
    // The character's swings before the field leave it standing.
    inside->maxLife = inside->life = engine::Decimal(1'000'000);
    Step();
    Step();
    ASSERT_FALSE(character->infiniteWindFieldOn);
    run->infiniteWindFieldMax = gauge;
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

// What comes into the magnet's circle, by layer and name.
class MagnetWitness : public engine::Component {
public:
    std::vector<std::pair<int, std::string>> met;
    void OnTriggerEnter2D(engine::Collider2D* other) override {
        met.emplace_back(other->gameObject()->layer, other->gameObject()->name);
    }
};

// The field's magnet pulls the map's items and the gimmicks' coins alike, and passes the enemies
// standing under it, none of whose parts reads it.
TEST_F(WindFieldScene, TheMagnetPullsTheMapsItemsAndTheGimmicksCoinsAndPassesTheEnemies) {
    Start();
    ASSERT_FALSE(character->infiniteWindFieldOn);
    run->windField = 0;
    MagnetSelfObj* magnet = character->infiniteWindFieldObj->magnetObj;
    ASSERT_NE(magnet, nullptr);
    auto* witness = magnet->gameObject()->AddComponent<MagnetWitness>();
    const engine::Vector3 at = character->transform().position();
    EnemyObject* enemy = SpawnStandEnemy(at + engine::Vector3{1.5f, 0.4f, 0});
    ASSERT_NE(enemy, nullptr);
    enemy->maxLife = enemy->life = engine::Decimal(1'000'000);
    std::vector<StageItemObject*> items;
    for (const char* name : {"Map/GoldItem", "Gimmick/Coin"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object = app->templates().Instantiate(name, scene->stageRoot->gameObject());
        ASSERT_NE(object, nullptr);
        object->transform().SetPosition(at + engine::Vector3{2.5f, 2, 0});
        object->SetActive(true);
        items.push_back(object->GetComponent<StageItemObject>());
        ASSERT_NE(items.back(), nullptr);
    }
    run->AddWindFieldItem(run->infiniteWindFieldMax);
    ASSERT_TRUE(character->infiniteWindFieldObj->on);
    std::vector<bool> pulled(items.size(), false);
    for (int i = 0; i < 10; ++i) {
        Step();
        for (size_t k = 0; k < items.size(); ++k) pulled[k] = pulled[k] || items[k]->moveOn;
    }
    EXPECT_TRUE(pulled[0]) << "the map's item";
    EXPECT_TRUE(pulled[1]) << "the gimmick's coin";
    for (const auto& [layer, name] : witness->met) {
        SCOPED_TRACE(name);
        for (const int part : {enemyparts::kFeetLayer, enemyparts::kSightLayer, enemyparts::kGroundSensorLayer,
                               enemyparts::kBodyLayer, enemyparts::kKickingBodyLayer}) {
            EXPECT_NE(layer, part) << "an enemy's part under the magnet";
        }
    }
}

}  // namespace
