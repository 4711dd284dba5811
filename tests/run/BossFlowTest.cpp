/*
 * Follows a boss fight's clock from the start of the boss map through the time-out to its end,
 * together with the warning that clears the field beforehand. BossMapRunStart sets the timer, and
 * when it runs out the run puts automatic damage on the character, lights the red edges and speeds
 * up the music; BossTimerOff takes all of it back. The two damage formulas are checked first as
 * plain functions, then their results are met again inside a running fight. The timer goes by the
 * physics clock, so a stop of time holds it too.
 */
#include "RunFixture.h"
#include "StageFixture.h"

#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "enemies/EnemyObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UILabel.h"
#include "run/BossTimer.h"
#include "run/GameUI.h"

#include <cmath>

namespace {

using runtest::StageFixture;

TEST(BossTimeOut, DamagePerSecondIsAShareOfTheLifeAndAtLeastOne) {
    struct Case {
        int maxLife, stage, damage;
    };
    // The share is 1 percent of the maximum life at stages 40 and 90, and 2 percent at 95: 1500
    // gives 15 and then 30. For a life of 80 it would be 0.8, which is raised to 1, and so is the
    // 0 of an empty life.
    const Case cases[] = {{1500, 40, 15}, {1500, 90, 15}, {1500, 95, 30}, {80, 40, 1}, {0, 95, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxLife << " life, stage " << c.stage);
        EXPECT_EQ(GameManager::TimeOutDamage(c.maxLife, c.stage), c.damage);
    }
}

TEST(BossTimeOut, TheTournamentFinalBossDamageGrowsByItsWholePartEachSecond) {
    const float expected[] = {12.5f, 24.5f, 36.5f};
    for (int seconds = 0; seconds < 3; ++seconds) {
        EXPECT_FLOAT_EQ(GameManager::TournamentTimeOutDamage(12.5f, seconds), expected[seconds]) << seconds;
    }
}

// A stage run with a character of 1500 life and the boss timer.
class BossFight : public StageFixture {
protected:
    // Stage 40 and a life of 1500 make the ordinary time-out damage 15, while the row's 12.5 is
    // the start for the tournament's final boss, so the two cannot be mixed up in a check. The
    // life is set after Init, so that 1500 is what stands. The run gets its character and timer
    // before the first frame.
    BossFight() {
        LoginManager::player = std::make_shared<Player>();
        LoginManager::player->piggyBankLevel = -1;
        auto row = Stage(7, StageData::MapType::STAGE, 40, "1/0/0");
        row->autoDamage = 12.5f;
        Select(7, 1);
        run->stage = 40;
        timer = engine::GameObject::Create("BossTimer")->AddComponent<BossTimer>();
        character = engine::GameObject::Create("Player")->AddComponent<CharacterObject>();
        character->Init();
        character->maxLife = engine::Decimal(1500);
        character->life = engine::Decimal(1500);
        run->playerObj = character;
        run->bossTimerUI = timer;
        app.RunFrames(1);
    }
    // Measured against the physics clock, which stands still at time scale 0, so during a stop
    // this value must not shrink.
    float Left() const { return timer->endTime - engine::Time::fixedTime(); }
    std::string Label() const { return timer->timerLabel->text();
    }
    BossTimer* timer = nullptr;
    CharacterObject* character = nullptr;
};

// The run's own bossTimer of 120 holds for every case but the tournament's final boss, which gets
// 30.
TEST_F(BossFight, TheTimerLengthByModeAndBoss) {
    struct Case {
        const char* name;
        int mode;
        bool midBoss;
        float seconds;
    };
    const Case cases[] = {{"chapter mid boss", 1, true, 120},
                          {"chapter final boss", 1, false, 120},
                          {"tournament mid boss", 6, true, 120},
                          {"tournament final boss", 6, false, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::stageMode = static_cast<StageMode>(c.mode);
        // Set again for each case, so a length left by the one before cannot decide the next.
        run->bossTimer = 120;
        run->BossMapRunStart(c.midBoss, false);
        EXPECT_FLOAT_EQ(timer->endTime - timer->startTime, c.seconds);
        EXPECT_TRUE(timer->timerOn);
        EXPECT_FALSE(run->bossTimeOut);
        EXPECT_TRUE(character->control);
    }
}

// The two waits end at 119.5 and 120.5 seconds, one on each side of the limit, so a time-out that
// comes too early fails as well as one that never comes. The damage of 15 is 1 percent of 1500.
TEST_F(BossFight, ATimeOutPutsAutomaticDamageOnUntilALateMidBossDies) {
    run->BossMapRunStart(true, false);
    app.RunSeconds(119.5);
    EXPECT_FALSE(run->bossTimeOut);
    EXPECT_FALSE(character->autoDamageOn);
    app.RunSeconds(1);
    EXPECT_TRUE(run->bossTimeOut);
    EXPECT_TRUE(character->autoDamageOn);
    EXPECT_FLOAT_EQ(character->autoDamage, 15);
    EXPECT_EQ(Label(), "word_timeOut");
    EXPECT_TRUE(run->redSkinOn && run->redTimerSkinOn);

    // The low-life edge leaves the time-out's skins as they are.
    run->SetLifeCrisis(false);
    EXPECT_TRUE(run->redSkinOn && run->redTimerSkinOn);

    // Ending the timer must also set the amount back to 0, not just the switch, or the old damage
    // would wait for the next time-out.
    run->BossTimerOff();
    EXPECT_FALSE(run->bossTimeOut);
    EXPECT_FALSE(character->autoDamageOn);
    EXPECT_FLOAT_EQ(character->autoDamage, 0);
}

// Readings are taken shortly after whole seconds, at about 30.05, 31.1 and 32.1. The limit is 30,
// so none, one and two full seconds have passed since, for 12.5, 24.5 and 36.5.
TEST_F(BossFight, TheTournamentFinalBossTimeOutGrowsEverySecondOfThePhysicsClock) {
    LoginManager::stageMode = StageMode::TOURNAMENT;
    run->BossMapRunStart(false, false);
    app.RunSeconds(30.05);
    ASSERT_TRUE(run->bossTimeOut);
    EXPECT_FLOAT_EQ(character->autoDamage, 12.5f);
    character->autoDamageOn = false;  // the growth alone, without the life it would take
    app.RunSeconds(1.05);
    EXPECT_FLOAT_EQ(character->autoDamage, 24.5f);
    app.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(character->autoDamage, 36.5f);
}

// After 10 of 120 seconds a reward stops time. Five more seconds of frames must leave the
// remaining time as it was, within 0.03, and after RewardOff it must run down again.
TEST_F(BossFight, TheTimerStandsWhileARewardStopFreezesTheRun) {
    run->BossMapRunStart(true, false);
    app.RunSeconds(10);
    const float left = Left();
    run->RewardOn(false, {});
    EXPECT_TRUE(run->pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    app.RunSeconds(5);
    EXPECT_NEAR(Left(), left, 0.03f);
    run->RewardOff();
    EXPECT_FALSE(run->pause);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    app.RunSeconds(1);
    EXPECT_LT(Left(), left - 0.5f);
}

// The time-out as the player sees and hears it: the red edges of the in-run screen and the music's pace.
TEST_F(BossFight, ATimeOutShowsBothRedEdgesAndHurriesTheMusicUntilItEnds) {
    // The panel and both edges are built before GameUI is added, because the component looks them
    // up among its children. The two asserts stop the test here if it did not find them, before
    // anything below uses the pointers.
    auto* screenObject = engine::GameObject::Create("GameUI");
    auto* panel = engine::GameObject::Create("Panel", screenObject);
    engine::GameObject::Create("RedSkin", panel)->SetActive(false);
    engine::GameObject::Create("RedTimerSkin", panel)->SetActive(false);
    auto* screen = screenObject->AddComponent<GameUI>();
    ASSERT_NE(screen->redSkin, nullptr);
    ASSERT_NE(screen->redTimerSkin, nullptr);
    auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    ASSERT_NE(sound->bgmAudio, nullptr);

    run->BossMapRunStart(true, false);
    // Called directly, which saves running the 120 seconds.
    run->TimeOver();
    EXPECT_TRUE(screen->redSkin->activeSelf());
    EXPECT_TRUE(screen->redTimerSkin->activeSelf());
    EXPECT_FLOAT_EQ(sound->bgmAudio->pitch, 1.2f);
    // Low life and the time-out share redSkin, so the end of a life crisis must not put it out
    // while the time-out lasts. redTimerSkin belongs to the time-out alone.
    run->SetLifeCrisis(false);
    EXPECT_TRUE(screen->redSkin->activeSelf());

    run->BossTimerOff();
    EXPECT_FALSE(screen->redSkin->activeSelf());
    EXPECT_FALSE(screen->redTimerSkin->activeSelf());
    EXPECT_FLOAT_EQ(sound->bgmAudio->pitch, 1.0f);

    // Outside a time-out the low-life edge comes and goes alone.
    run->SetLifeCrisis(true);
    EXPECT_TRUE(screen->redSkin->activeSelf());
    EXPECT_FALSE(screen->redTimerSkin->activeSelf());
    run->SetLifeCrisis(false);
    EXPECT_FALSE(screen->redSkin->activeSelf());

    // Both objects are removed at once, since no further frame runs in this test to carry out a
    // delayed destroy.
    engine::GameObject::DestroyImmediate(sound->gameObject());
    engine::GameObject::DestroyImmediate(screenObject);
}

// The boss warning clears the field: enemies walk off to the left, those far left are switched off.
TEST_F(BossFight, TheBossWarningSendsTheLiveEnemiesAway) {
    struct Case {
        const char* name;
        float x;
        bool active;
        bool shownAfter;
        bool goesOut;
    };
    // The limit lies between -14.9, which still walks out, and -15.5, which is switched off on the
    // spot. An enemy that was already off stays off and is not sent walking, though it stands well
    // inside the screen.
    const Case cases[] = {
        {"on screen", 3, true, true, true},
        {"just inside the left", -14.9f, true, true, true},
        {"far left", -15.5f, true, false, false},
        {"already switched off", 2, false, false, false},
    };
    std::vector<EnemyObject*> enemies;
    for (const Case& c : cases) {
        auto* enemy = engine::GameObject::Create(c.name)->AddComponent<EnemyObject>();
        enemy->transform().SetPosition({c.x, 0, 0});
        enemy->gameObject()->SetActive(c.active);
        // Enemies are kept in the order of the cases, as the checks below pair them by index. The
        // run's own list must be empty after the warning, whatever became of each enemy.
        run->AddEnemyList(enemy);
        enemies.push_back(enemy);
    }
    run->BossStageReady();
    EXPECT_TRUE(run->enemyList.empty());
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(enemies[i]->gameObject()->activeSelf(), c.shownAfter);
        EXPECT_EQ(enemies[i]->goOut, c.goesOut);
    }
    // Sent out, an enemy walks left at its own pace.
    const float before = enemies[0]->transform().position().x;
    app.RunSeconds(1);
    EXPECT_NEAR(enemies[0]->transform().position().x, before - EnemyObject::kGoOutSpeed, 0.05f);
    EXPECT_FLOAT_EQ(enemies[3]->transform().position().x, 2);
}

}  // namespace
