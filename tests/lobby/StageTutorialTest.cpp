// The first stage played as its tutorial on the sample pack: the life floor and its refill page, the
// boss pages, the skip with its cancel, and the two analytics events of a skip.
#include "tests/run/SampleStageFixture.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Time.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalAnalytics.h"
#include "engine/ui/UIButton.h"
#include "lobby/TutorialObj.h"
#include "lobby/tutorials/StageTutorial1Obj.h"
#include "lobby/tutorials/TutorialMessagePopup.h"
#include "online/AnalyticsManager.h"
#include "online/LoadingSceneController.h"
#include "run/GameInfoUI.h"
#include "run/GameUI.h"

#include <gtest/gtest.h>

namespace {

using Check = TutorialObj::TutoCheck;

// Fixture that starts stage 1 of chapter 1 as the tutorial "stage_1" and keeps its tutorial
// object. The tests then drive pages by hand: something opens a page, OpenPage tells which, and
// CloseOpenPage ends it, which is also when most of a page's effects happen.
class StageTutorial : public runtest::SampleStage {
protected:
    StageTutorial() {
        // Starts from fresh devices, before the run begins.
        engine::Devices::Main().Reset();
        // The name and the clear records are in place before PlayStage starts the run.
        LoginManager::tutorialName = "stage_1";
        // As a loaded profile holds them: one record a tutorial, none cleared.
        LoginManager::player->InitTutorialClearData();
        LoadingSceneController::nextScene.clear();
        PlayStage(StageData::MapType::TUTORIAL, 1, 1);
        // Null when the run has no tutorial or one of another type; each test asserts on this
        // first.
        tutorial = dynamic_cast<StageTutorial1Obj*>(run->tutorialObj);
    }
    ~StageTutorial() override {
        LoginManager::tutorialName.clear();
        LoadingSceneController::nextScene.clear();
        // An open page holds the time scale at 0, so a test that ends with one open would leave
        // the clock stopped for the next.
        engine::Time::SetTimeScale(1);
        engine::Platform::Reset();
    }
    // Closes whatever page is open with its own button.
    void CloseOpenPage() {
        const int page = tutorial->OpenPage();
        // OpenPage gives -1 when no page is open. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        ASSERT_NE(page, -1);
        tutorial->TutorialOff(page, -1);
    }
    // A hit of the given damage after the life was set.
    void Hit(int lifeBefore, int damage) {
        CharacterObject* character = run->playerObj;
        // Invincibility is switched off so that the hit counts.
        character->SetInvincibleOn(false);
        // AddLife works by difference, so the life is first taken down by the full maximum and
        // then raised to the wanted value.
        character->AddLife(-static_cast<float>(character->GetMaxLife()));
        character->AddLife(static_cast<float>(lifeBefore));
        character->CharacterDamaged(nullptr, engine::Decimal(damage), false, AttackEffectObject::AttackType::TRAP, false, false);
    }

    StageTutorial1Obj* tutorial = nullptr;
};

// The fixed offers change with the pages, from 4, 6, 7 at the start to 23, 42, 40 at page 11.
TEST_F(StageTutorial, StartsWithItsFirstPageTheFixedSkillAndTheFirstOffers) {
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->fixedSkillUid, 7);
    EXPECT_FALSE(GameUI::instance->pauseButton->gameObject()->activeInHierarchy());
    app->RunFrames(2);
    EXPECT_EQ(tutorial->OpenPage(), 0);
    EXPECT_EQ(GameUI::instance->fixedBuffUid, (std::vector<int>{4, 6, 7}));
    EXPECT_FALSE(GameUI::instance->jumpActive);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "every page stops the game";
    CloseOpenPage();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // Page 11 is opened directly, without playing up to it.
    tutorial->TutorialOn(11, 0);
    EXPECT_EQ(GameUI::instance->fixedBuffUid, (std::vector<int>{23, 42, 40}));
    // While the page is open the experience bar hangs under the message popup; closing must give
    // it back to the info UI.
    EXPECT_EQ(GameUI::instance->gameInfoUI->expObj->transform().parent(), &tutorial->messagePopup->ui->transform());
    CloseOpenPage();
    EXPECT_EQ(GameUI::instance->gameInfoUI->expObj->transform().parent(), &GameUI::instance->gameInfoUI->transform());
}

// The cases bracket the life floor: being left with 25 opens page 13, being left with 35 does not.
// A hit that takes the life below 0 gives the same page and no death timer.
TEST_F(StageTutorial, AHitToTheLifeFloorOpensTheRefillPageInPlaceOfDeath) {
    ASSERT_NE(tutorial, nullptr);
    app->RunFrames(2);
    // The opening page has to go first, or OpenPage would report 0 in place of 13 or -1.
    CloseOpenPage();
    struct Case {
        const char* name;
        int life;
        int damage;
        bool refill;
    } const cases[] = {
        {"45 to 25", 45, 20, true},
        {"45 to 35", 45, 10, false},
        {"below 0", 45, 60, true},
    };
    CharacterObject* character = run->playerObj;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hit(c.life, c.damage);
        EXPECT_EQ(tutorial->OpenPage(), c.refill ? 13 : -1);
        EXPECT_FALSE(run->deadTimerOn) << "the character never dies to a hit here";
        if (!c.refill) continue;
        // Read before the page closes, because closing it refills the life.
        const engine::Decimal left = character->GetLife();
        CloseOpenPage();
        const engine::Decimal max(character->GetMaxLife());
        // Damage beyond 0 is taken off the refill: 45 minus 60 leaves -15, so the life comes back
        // as the maximum minus 15. From 25 it comes back as the full maximum.
        EXPECT_EQ(character->GetLife(), left < engine::Decimal(0) ? max + left : max);
    }
}

TEST_F(StageTutorial, SkipAndCancelGiveBackTheTimeScaleAndASkipLogsTwice) {
    ASSERT_NE(tutorial, nullptr);
    auto* analytics = dynamic_cast<engine::LocalAnalytics*>(engine::Devices::Main().analytics.get());
    ASSERT_NE(analytics, nullptr);
    engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    app->RunFrames(2);
    // With 0 a cancel must leave the game stopped, as under an open page; with 1 it must let it
    // run on. A cancel that simply set 1 would fail the first round.
    for (float scale : {0.0f, 1.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        tutorial->SkipButtonClick();
        EXPECT_TRUE(tutorial->skipPopupObj->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        tutorial->SkipCancel();
        EXPECT_FALSE(tutorial->skipPopupObj->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale);
    }
    // Earlier events may already be recorded, so the skip's two are found by their offset from
    // this count.
    const std::size_t before = analytics->Events().size();
    tutorial->SkipButtonClick();
    tutorial->Skip();
    EXPECT_TRUE(LoginManager::player->tutorialClearDic.At("stage_1").clear);
    const auto events = analytics->Events();
    ASSERT_EQ(events.size(), before + 2);
    EXPECT_EQ(events[before].parameters[0].name, "stage_1");
    // The plain tutorial name is logged first and the name with the _skip suffix second.
    EXPECT_EQ(events[before + 1].parameters[0].name, "stage_1_skip");
    EXPECT_EQ(LoadingSceneController::nextScene, "Lobby");
}

// Follows the end of the tutorial through two checks. The boss appearing opens page 12, whose
// close allows jumping; the boss's end opens page 14, whose close marks the tutorial cleared and
// names the lobby as the next scene.
TEST_F(StageTutorial, TheBossPagesUnlockTheJumpsAndTheLastLeadsToTheLobbyCleared) {
    ASSERT_NE(tutorial, nullptr);
    app->RunFrames(2);
    CloseOpenPage();
    EXPECT_TRUE(tutorial->CheckTutorial(Check::BOSSAPPEAR));
    EXPECT_EQ(tutorial->OpenPage(), 12);
    CloseOpenPage();
    EXPECT_TRUE(GameUI::instance->jumpActive);
    EXPECT_TRUE(tutorial->CheckTutorial(Check::BOSSEND)) << "the run neither clears the chapter nor ends";
    EXPECT_EQ(tutorial->OpenPage(), 14);
    CloseOpenPage();
    EXPECT_TRUE(LoginManager::player->tutorialClearDic.At("stage_1").clear);
    EXPECT_EQ(LoadingSceneController::nextScene, "Lobby");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
