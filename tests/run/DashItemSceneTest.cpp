// The dash item in the "Game" scene over the sample pack: the character that takes it dashes
// through the enemy ahead on the run's own dash and is given back to the run after it.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/FrontSensor.h"
#include "character/SkillObject.h"
#include "client/PrefabManager.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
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
    // The map's dash item, dropped where the character stands.
    void TakeDashItem() {
        engine::GameObject* item = PrefabManager::Create("Map/DashItem", scene->stageRoot->gameObject());
        ASSERT_NE(item, nullptr);
        item->transform().SetPosition(character->transform().position() + engine::Vector3{0, 0.8f, 0});
        item->SetActive(true);
        for (int i = 0; i < 10 && item->activeSelf(); ++i) app->RunFrames(1);
        ASSERT_FALSE(item->activeSelf()) << "collected";
    }
    // A stand enemy of the sample rows, aheadX in front of the character at its height.
    EnemyObject* SpawnAhead(float aheadX) {
        const auto table = store->GetEnemyData("100");
        EnemyObject* enemy = table ? run->enemyKinds.Create(EnemyKindRegistry::EnemyKind(table->index), scene->enemyRoot) : nullptr;
        if (enemy == nullptr) return nullptr;
        auto record = std::make_shared<EnemyData>(*table);
        const engine::Vector3 root = scene->enemyRoot->transform().position();
        const engine::Vector3 at = character->transform().position();
        record->localX = at.x + aheadX - root.x;
        record->localY = at.y + 0.4f - root.y;
        enemy->SetData(record);
        enemy->SetPosition();
        enemy->SetStatRevise(0, 0, 0, 0, 1);
        enemy->SetBuffStat();
        enemy->SetBodyHitInfo();
        run->AddEnemyList(enemy);
        return enemy;
    }

    CharacterObject* character = nullptr;
};

TEST_F(DashItemScene, TheCharacterDashesThroughTheEnemyAheadAndRunsOnAfterTheDash) {
    Start();
    TakeDashItem();
    EXPECT_TRUE(run->dashOn) << "the run's own dash, with no end of its own";
    EXPECT_TRUE(character->skillOn);
    EXPECT_TRUE(character->windFieldOn);
    EXPECT_TRUE(character->dashSkillObject->on);
    EXPECT_TRUE(character->GetInvincibleOn());
    EXPECT_FALSE(character->frontSensor->sensorOn);

    EnemyObject* enemy = SpawnAhead(1.5f);
    ASSERT_NE(enemy, nullptr);
    const engine::Decimal lifeBefore = enemy->life;
    app->RunSeconds(0.3);
    EXPECT_LT(enemy->life, lifeBefore) << "struck at dash power";

    app->RunSeconds(1);
    EXPECT_FALSE(run->dashOn);
    EXPECT_FALSE(character->skillOn);
    EXPECT_FALSE(character->windFieldOn);
    EXPECT_FALSE(character->dashSkillObject->on);
    EXPECT_TRUE(character->frontSensor->sensorOn);
}

}  // namespace
