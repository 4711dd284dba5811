// The sandstorm and the water stream in the "Game" scene over the sample pack: the storm lifts and
// holds the character and overturns the enemies it catches; the stream falls, runs along the
// ground, stops and pushes back the character standing in it, and drains piece by piece.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "data/GameSettingData.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "engine/render/SpriteRenderer.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/Gimmick_sandstorm.h"
#include "run/Gimmick_water.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using MapType = StageData::MapType;

class GroundGimmicks : public runtest::SampleStage {
protected:
    // A chapter stage past its opening, with only the test's own launches.
    void Start(int stage) {
        Play(stage);
        run->onGimmick = [this](const GameManager::GimmickAct& act) { acts.push_back(act); };
        run->gimmick_startDelay = 1000;
        const float end = engine::Time::unscaledTime() + 4;
        while (engine::Time::unscaledTime() < end) {
            app->RunFrames(1);
            if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
        }
        engine::Time::SetTimeScale(1);
        character = run->playerObj;
        character->autoDamageOn = false;
        run->ClearEnemy();
    }
    void Launch(int background) {
        run->StartCoroutine(run->LaunchGimmick(background));
        app->RunFrames(1);
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& act : acts) n += act.event == event ? 1 : 0;
        return n;
    }
    std::vector<GameManager::GimmickAct> acts;
    CharacterObject* character = nullptr;
};

TEST_F(GroundGimmicks, TheSandstormLiftsTheCharacterOncePerStayAndHoldsItBelowTwo) {
    Start(6);
    Launch(2);
    ASSERT_EQ(run->gimmick_sandstormList.size(), 1u);
    Gimmick_sandstorm* storm = run->gimmick_sandstormList.front();
    EXPECT_EQ(storm->transform().localScale(), (engine::Vector3{3, 3, 1.7f}));
    EXPECT_TRUE(storm->moveOn);
    // Held in place where it meets the character, the scroll stopped.
    scene->stageRoot->MoveStop();
    scene->stageRoot->SetStopBoss(true);
    storm->moveX = 0;
    const engine::Vector3 over{character->transform().position().x, 0, 0};
    storm->transform().SetPosition(over);
    for (int i = 0; i < 30 && !storm->debuffOn; ++i) app->RunFrames(1);
    ASSERT_TRUE(storm->debuffOn);
    // The lift's first throw settles; then the hold keeps the character up to about y 2.
    app->RunSeconds(0.75);
    float highest = character->transform().position().y;
    for (int frame = 0; frame < 23; ++frame) {
        app->RunFrames(1);
        highest = std::max(highest, character->transform().position().y);
    }
    EXPECT_EQ(Count("sandstormLift"), 1) << "one lift while it stays";
    EXPECT_NEAR(highest, 2, 0.8f) << "held about y 2";

    storm->transform().SetPosition(character->transform().position() + engine::Vector3{30, 0, 0});
    app->RunFrames(3);
    EXPECT_FALSE(storm->debuffOn);
    storm->transform().SetPosition(over);
    for (int i = 0; i < 30 && !storm->debuffOn; ++i) app->RunFrames(1);
    EXPECT_EQ(Count("sandstormLift"), 2) << "again on a second stay";

    // It lasts its duration, then lets go and hides; a later launch uses it again.
    app->RunSeconds(storm->duration);
    EXPECT_FALSE(storm->gameObject()->activeSelf());
    EXPECT_FALSE(storm->debuffOn);
    Launch(2);
    EXPECT_EQ(run->gimmick_sandstormList.size(), 1u);
    EXPECT_TRUE(storm->gameObject()->activeSelf());
}

TEST_F(GroundGimmicks, TheSandstormOverturnsAnEnemyOnceAndKeepsPushingIt) {
    Start(6);
    Launch(2);
    Gimmick_sandstorm* storm = run->gimmick_sandstormList.front();
    storm->moveX = 0;
    // Only the test's enemy in play: the maps' own are set aside and the scroll held, so no map
    // brings more.
    scene->stageRoot->MoveStop();
    scene->stageRoot->SetStopBoss(true);
    for (engine::GameObject* root : {scene->enemyRoot, scene->stageRoot->gameObject()}) {
        for (EnemyObject* other : root->GetComponentsInChildren<EnemyObject>()) other->gameObject()->SetActive(false);
    }
    EnemyObject* enemy = SpawnStandEnemy(character->transform().position() + engine::Vector3{8, 0.5f, 0});
    app->RunFrames(2);
    storm->transform().SetPosition({enemy->transform().position().x, 0, 0});
    for (int i = 0; i < 30 && storm->hitEnemy.empty(); ++i) app->RunFrames(1);
    ASSERT_EQ(storm->hitEnemy.size(), 1u);
    EXPECT_TRUE(storm->hitOn);
    EXPECT_TRUE(enemy->overTurnOn);
    const float x = enemy->transform().position().x;
    app->RunSeconds(0.5);
    EXPECT_LT(enemy->transform().position().x, x) << "pushed by the storm's force";
}

TEST_F(GroundGimmicks, TheStreamFallsTurnsOnTheGroundAndDrainsFromItsStart) {
    Start(4);
    store->GetGameSettingData("gimmick_water_removeDelay")->value = "800";
    run->gimmick_water_randomX = {4, 4};
    Launch(4);
    Gimmick_water* water = run->gimmick_water;
    ASSERT_NE(water, nullptr);
    ASSERT_NE(water->collider, nullptr);
    EXPECT_FLOAT_EQ(water->transform().position().y, 6);
    EXPECT_EQ(water->waterN, 1);
    EXPECT_EQ(water->collider->moveDir, 1);
    // Stands still for the test, so the ground below stays where it is.
    scene->stageRoot->MoveStop();
    scene->stageRoot->SetStopBoss(true);
    for (int i = 0; i < 30 * 5 && water->collider->moveDir == 1; ++i) app->RunFrames(1);
    ASSERT_EQ(water->collider->moveDir, 2) << "turned on the ground";
    EXPECT_EQ(water->waterN, 2);
    EXPECT_EQ(water->bubbleN, 1);
    ASSERT_EQ(water->gimmick_Water_Bubbles.size(), 1u);
    EXPECT_TRUE(water->gimmick_Water_Bubbles[0]->gameObject()->activeSelf());
    EXPECT_FALSE(water->gimmick_Water_Verticals[0]->checkOn) << "the falling piece stops following";
    EXPECT_TRUE(water->gimmick_Water_Verticals[1]->checkOn);

    // Segment 0 drains first; its end hides splash 0 and starts segment 1's drain.
    Gimmick_water_vertical* first = water->gimmick_Water_Verticals[0];
    for (int i = 0; i < 30 * 8 && first->gameObject()->activeSelf(); ++i) app->RunFrames(1);
    ASSERT_FALSE(first->gameObject()->activeSelf()) << "drained";
    EXPECT_FALSE(water->gimmick_Water_Bubbles[0]->gameObject()->activeSelf()) << "its splash hides";
    app->RunSeconds(0.9);
    EXPECT_TRUE(water->gimmick_Water_Verticals[1]->resizeOn) << "the next drains after the delay";
}

TEST_F(GroundGimmicks, TheOwnSwingClassInTheRunningWaterIsStoppedAndPushedBackUnlessDead) {
    characterTemplate = kOwnSwingCharacter;
    struct Case {
        const char* name;
        bool dead;
    };
    for (const Case c : {Case{"alive", false}, Case{"dead", true}}) {
        SCOPED_TRACE(c.name);
        Boot();
        acts.clear();
        Start(4);
        Launch(4);
        Gimmick_water_collider* head = run->gimmick_water->collider;
        head->move = false;
        if (c.dead) character->life = engine::Decimal(0);
        ASSERT_TRUE(scene->stageRoot->moveOn);
        head->transform().SetPosition(character->transform().position() + engine::Vector3{0, 0.5f, 0});
        app->RunFrames(2);
        EXPECT_EQ(head->collidePlayer, !c.dead);
        EXPECT_EQ(Count("waterStop"), c.dead ? 0 : 1);
        if (c.dead) continue;
        EXPECT_FALSE(scene->stageRoot->moveOn) << "the scroll stops";
        const float x = character->transform().localPosition().x;
        head->move = true;
        head->moveDir = 2;
        app->RunSeconds(0.3);
        EXPECT_LT(character->transform().localPosition().x, x) << "pushed back";
        EXPECT_GT(character->transform().localPosition().x, -3.2f - 0.2f);
        head->move = false;
        head->transform().SetPosition(character->transform().position() + engine::Vector3{0, 20, 0});
        app->RunFrames(2);
        EXPECT_FALSE(head->collidePlayer);
        EXPECT_TRUE(scene->stageRoot->moveOn) << "the run goes on";
        app->RunSeconds(1);
        EXPECT_LE(character->transform().localPosition().x, 0.1f) << "back toward its place, no walk of its own";
    }
}

}  // namespace
