// Quick taps on the in-run screen's buttons over the sample pack: a finger that goes down and up
// before one frame is a whole tap.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "engine/FindChild.h"
#include "engine/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "run/GameUI.h"

#include <algorithm>
#include <string>

namespace {

class GameScreenTaps : public runtest::SampleStage {
protected:
    void QuickTap(const engine::GameObject* button) {
        engine::Input::PressPointer(app->ui().WorldToScreen(button->transform().position()));
        engine::Input::ReleasePointer();
    }
};

TEST_F(GameScreenTaps, PressAndReleaseBeforeOneFrameCloseTheShopAndJumpEachTime) {
    Play(1);
    app->RunFrames(60);  // on the ground of the start map, the buff shop open
    GameUI* screen = GameUI::instance;
    ASSERT_NE(screen, nullptr);
    BuffShopUI* shop = screen->buffShopUI;
    ASSERT_TRUE(shop != nullptr && shop->IsOpen());
    QuickTap(shop->closeButton->gameObject());
    app->RunFrames(2);
    EXPECT_FALSE(shop->IsOpen());
    app->RunFrames(30);

    engine::GameObject* jump = engine::FindChild(screen->gameObject(), "Panel/JumpButton");
    auto* face = engine::FindChildComponent<engine::UISprite>(screen->gameObject(), "Panel/JumpButton/Face");
    ASSERT_NE(jump, nullptr);
    ASSERT_NE(face, nullptr);
    CharacterObject* character = run->playerObj;
    ASSERT_NE(character, nullptr);
    for (int tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE("jump " + std::to_string(tap));
        ASSERT_TRUE(character->isGrounded);
        const float ground = character->transform().position().y;
        QuickTap(jump);
        app->RunFrames(1);
        EXPECT_EQ(face->spriteName(), "btn_jump_02");
        app->RunFrames(1);
        EXPECT_EQ(face->spriteName(), "btn_jump_01");
        EXPECT_FALSE(engine::Input::GetPointer());
        float highest = ground;
        for (int f = 0; f < 30; ++f) {
            app->RunFrames(1);
            highest = std::max(highest, character->transform().position().y);
        }
        EXPECT_GT(highest, ground + 0.5f);
        // Landed again: the sword's rising attack hangs a little at its top.
        for (int f = 0; f < 240 && !character->isGrounded; ++f) app->RunFrames(1);
    }
}

}  // namespace
