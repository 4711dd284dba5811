// A death in the "Game" scene with nothing else to revive it reaches the scene's revival offer,
// which is answered through its own buttons or the back key.
#include "SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "engine/Input.h"
#include "engine/anim/Animator.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "run/GameUI.h"
#include "run/RevivalPopup.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

class RevivalInTheScene : public runtest::SampleStage {
protected:
    ~RevivalInTheScene() override { engine::Time::SetTimeScale(1); }

    engine::UIButton* Button(const char* name) const {
        engine::Transform* found = RevivalPopup::instance->ui->transform().Find(name);
        return found != nullptr ? found->gameObject()->GetComponent<engine::UIButton>() : nullptr;
    }
    // The scene goes, so the next case starts its own at time scale 1.
    void EndTheScene() {
        engine::GameObject::DestroyImmediate(scene->gameObject());
        engine::Time::SetTimeScale(1);
        app->RunFrames(1);
    }
    // Stage 1 a second in, with its start map's shop closed so the run moves on.
    void PlayPastTheStartShop() {
        Play(1);
        app->RunSeconds(1);
        if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
        app->RunFrames(1);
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
        PlayPastTheStartShop();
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
            EXPECT_LT(std::fabs(run->playerObj->transform().localPosition().x), 1.0f)
                << "the revived character runs on from its base place";
        } else if (!c.stillOpen) {
            EXPECT_TRUE(run->clear) << "giving up loses the run";
            EXPECT_FALSE(run->gamePlaying);
        }
        EndTheScene();
    }
}

// A death plays the death clip; once the run is lost, the clip's end takes the character off the
// stage. While a revival answers the death the clip's end ends nothing.
TEST_F(RevivalInTheScene, TheOwnSwingClassesDeathClipEndsALostRunAndNothingElse) {
    characterTemplate = kOwnSwingCharacter;
    struct Case {
        const char* name;
        int revivals;      // spent before this death
        bool declineOffer; // the revival offer is given up
        bool lost;
    };
    const Case cases[] = {
        {"the offer declined", 0, true, true},
        {"no revival left", 1, false, true},
        {"the offer still to come", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(1);
        app->RunSeconds(1);
        run->revivalCount = c.revivals;
        CharacterObject* character = run->playerObj;
        KillTheCharacter();
        if (c.declineOffer) {
            app->RunSeconds(1.6);
            ASSERT_TRUE(RevivalPopup::instance->ui->activeSelf());
            Button("CloseButton")->OnClick();
            app->RunFrames(1);
        } else if (!c.lost) {
            // The hold before the offer stands the character idle; its death clip played out
            // all the same ends nothing.
            EXPECT_EQ(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Idle");
            character->m_Anim->Play("Die");
        }
        EXPECT_EQ(run->clear, c.lost);
        if (c.lost) {
            EXPECT_EQ(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Die");
        }
        app->RunSeconds(1.3);
        EXPECT_EQ(character->gameObject()->activeSelf(), !c.lost) << "off the stage once the clip ends";
        EXPECT_EQ(run->clear, c.lost);
        if (!c.lost) {
            app->RunSeconds(0.3);
            EXPECT_TRUE(RevivalPopup::instance->ui->activeSelf()) << "the offer still comes";
        }
        EndTheScene();
    }
}

// The play area's bottom and left edges cost the character a fall; a fall that takes the last
// life ends the run without the death clip.
TEST_F(RevivalInTheScene, TheBottomAndLeftEdgesCostAFall) {
    struct Case {
        const char* name;
        engine::Vector3 at;  // world place the character is put at
        int life;
        int lifeAfter;
        bool lost;
    };
    const Case cases[] = {
        {"below the bottom edge", {-5.5f, -9.5f, 0}, 1000, 800, false},
        {"past the left edge", {-13.5f, -2.5f, 0}, 1000, 800, false},
        {"the last life down the bottom edge", {-5.5f, -9.5f, 0}, 150, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayPastTheStartShop();
        CharacterObject* character = run->playerObj;
        ASSERT_EQ(character->GetMaxLife(), 1000);
        character->life = engine::Decimal(c.life);
        character->transform().SetPosition(c.at);
        app->RunFrames(3);
        // The stage's continuous damage takes its few tenths too.
        EXPECT_NEAR(character->GetLife().ToFloat(), static_cast<float>(c.lifeAfter), 1.0f);
        EXPECT_EQ(run->clear, c.lost);
        EXPECT_NE(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Die");
        app->RunSeconds(1.5);
        EXPECT_TRUE(character->gameObject()->activeSelf());
        EndTheScene();
    }
}

}  // namespace

namespace {

// Each hit that takes life is told to the run's hit report once, with its kind, the damage and the
// life it left; the stage's automatic damage is no hit and is told nothing.
TEST_F(RevivalInTheScene, EachFallIsReportedAsOneHitAndTheStagesOwnDamageAsNone) {
    struct Hit {
        std::string kind;
        double damage;
        double life;
        bool operator==(const Hit&) const = default;
    };
    struct Case {
        const char* name;
        std::optional<engine::Vector3> at;  // world place the character is put at; none: left alone
        int life;
        std::vector<Hit> hits;
    };
    // Without a place the character is kept from the enemies' hits, which its automatic damage
    // passes by.
    const Case cases[] = {
        {"below the bottom edge", engine::Vector3{-5.5f, -9.5f, 0}, 1000, {{"FALL", 200, 800}}},
        {"past the left edge", engine::Vector3{-13.5f, -2.5f, 0}, 1000, {{"FALL", 200, 800}}},
        {"the last life down the bottom edge", engine::Vector3{-5.5f, -9.5f, 0}, 150, {{"FALL", 200, 0}}},
        {"the stage's automatic damage alone", std::nullopt, 1000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayPastTheStartShop();
        std::vector<Hit> hits;
        run->onCharacterHit = [&hits](const std::string& kind, const engine::Decimal& damage, const engine::Decimal& life) {
            // The automatic damage of the frames between takes a few tenths more.
            hits.push_back({kind, damage.ToDouble(), std::round(life.ToDouble() / 10) * 10});
        };
        CharacterObject* character = run->playerObj;
        character->life = engine::Decimal(c.life);
        if (c.at) {
            character->transform().SetPosition(*c.at);
        } else {
            character->invincibleOn = true;
        }
        app->RunSeconds(1);
        EXPECT_EQ(hits, c.hits);
        EXPECT_LT(character->GetLife().ToDouble(), static_cast<double>(c.life)) << "life was taken all the same";
        EndTheScene();
    }
}

}  // namespace
