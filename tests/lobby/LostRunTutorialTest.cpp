// A lost run on the sample stages, played to its result screen: the first lost chapter run starts
// the first-death tutorial over the result screen, a lost tournament run never does.
#include "tests/run/SampleStageFixture.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "lobby/TutorialObj.h"
#include "lobby/tutorials/FirstDeadTuorial.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameUI.h"
#include "run/RevivalPopup.h"

#include <gtest/gtest.h>

namespace {

class LostRun : public runtest::SampleStage {
protected:
    ~LostRun() override {
        LoginManager::tutorialOn = false;
        engine::Time::SetTimeScale(1);
    }
    // The character dies, the revival offer is given up, and the result screen plays out.
    void LoseTheRun() {
        app->RunSeconds(1);
        KillTheCharacter();
        app->RunSeconds(1.6);
        ASSERT_TRUE(RevivalPopup::instance->ui->activeSelf());
        RevivalPopup::instance->ui->transform().Find("CloseButton")->gameObject()->GetComponent<engine::UIButton>()->OnClick();
        app->RunSeconds(8);
        ASSERT_TRUE(run->clear);
    }
    FirstDeadTuorial* Tutorial() const {
        return GameUI::instance != nullptr ? GameUI::instance->gameObject()->GetComponentInChildren<FirstDeadTuorial>(true)
                                           : nullptr;
    }
};

TEST_F(LostRun, OnlyAFirstLostRunOutsideTournamentsStartsTheFirstDeathTutorial) {
    struct Case {
        const char* name;
        StageData::MapType type;
        int stageMode;
        int firstDead;
        bool started;
    };
    const Case cases[] = {
        {"a first lost chapter run", StageData::MapType::STAGE, 1, 0, true},
        {"a lost tournament run", StageData::MapType::TOURNAMENT, 6, 0, false},
        {"a chapter run lost after the tutorial", StageData::MapType::STAGE, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        LoginManager::player->firstDead = c.firstDead;
        LoginManager::tutorialOn = false;
        PlayStage(c.type, 1, c.stageMode);
        LoseTheRun();
        FirstDeadTuorial* tutorial = Tutorial();
        EXPECT_EQ(tutorial != nullptr, c.started);
        EXPECT_EQ(LoginManager::tutorialOn, c.started);
        if (tutorial != nullptr) {
            EXPECT_GE(tutorial->OpenPage(), 0) << "its result-screen page shows";
        }
    }
}

}  // namespace
