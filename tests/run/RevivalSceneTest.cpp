// A death in the "Game" scene with nothing else to revive it reaches the scene's revival offer,
// which is answered through its own buttons or the back key.
#include "SampleStageFixture.h"

#include "character/CharacterObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "run/RevivalPopup.h"

#include <cmath>

namespace {

class RevivalInTheScene : public runtest::SampleStage {
protected:
    ~RevivalInTheScene() override { engine::Time::SetTimeScale(1); }

    engine::UIButton* Button(const char* name) const {
        engine::Transform* found = RevivalPopup::instance->ui->transform().Find(name);
        return found != nullptr ? found->gameObject()->GetComponent<engine::UIButton>() : nullptr;
    }
    // The character dies to a hit; the scene's offer comes 1.5 s later.
    void DieAndWaitForTheOffer() {
        KillTheCharacter();
        app->RunSeconds(1.4);
        ASSERT_FALSE(RevivalPopup::instance->ui->activeSelf());
        app->RunSeconds(0.2);
    }
};

TEST_F(RevivalInTheScene, ADeathWithNothingElseLeftIsAnsweredByTheOffer) {
    struct Case {
        const char* name;
        int jewels;
        const char* press;  // a button of the offer, or nullptr for the back key
        bool stillOpen;
        bool revived;
        int jewelsAfter;
    };
    const Case cases[] = {
        {"jewels pay for the revival", 50, "JewelButton", false, true, 0},
        {"too few jewels keep the offer open", 49, "JewelButton", true, false, 49},
        {"the close button gives the run up", 80, "CloseButton", false, false, 80},
        {"the back key gives the run up", 80, nullptr, false, false, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::player->jewel = c.jewels;
        Play(1);
        app->RunSeconds(1);
        DieAndWaitForTheOffer();
        RevivalPopup* popup = RevivalPopup::instance;
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->ui->activeSelf());
        EXPECT_TRUE(popup->timerOn);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "nothing in the run moves while the offer is open";
        EXPECT_FALSE(run->clear);
        EXPECT_EQ(popup->adSprite->spriteName(), "pack_ad_02");

        if (c.press != nullptr) {
            engine::UIButton* button = Button(c.press);
            ASSERT_NE(button, nullptr);
            button->OnClick();
        } else {
            engine::Input::TapKey(engine::KeyCode::Escape);
        }
        app->RunFrames(1);

        EXPECT_EQ(popup->ui->activeSelf(), c.stillOpen);
        EXPECT_EQ(LoginManager::player->jewel, c.jewelsAfter);
        EXPECT_EQ(run->revivalCount, c.revived ? 1 : 0);
        if (!c.stillOpen) {
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        }
        if (c.revived) {
            app->RunSeconds(3);
            // The stage's continuous damage kept ticking on the dead character: still one death.
            EXPECT_FALSE(popup->ui->activeSelf()) << "one death, one offer";
            EXPECT_FALSE(run->clear);
            EXPECT_FALSE(run->stop) << "the run goes on";
            EXPECT_GT(run->playerObj->GetLife(), engine::Decimal(0));
            EXPECT_FALSE(run->playerObj->moveOn);
            EXPECT_LT(std::fabs(run->playerObj->transform().localPosition.x), 1.0f)
                << "the revived character runs on from its base place";
        } else if (!c.stillOpen) {
            EXPECT_TRUE(run->clear) << "giving up loses the run";
            EXPECT_FALSE(run->gamePlaying);
        }
        engine::GameObject::DestroyImmediate(scene->gameObject());
        engine::Time::SetTimeScale(1);
        app->RunFrames(1);
    }
}

}  // namespace
