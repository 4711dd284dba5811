#pragma once
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "engine/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "run/GameUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runtest {

// Chapter stage 1 of the sample pack with the character running and its skill's uses and ends
// recorded, for tests that fire a skill from the skill button.
class SkillStage : public SampleStage {
protected:
    // Past the opening and the start map's shop, with the automatic attack off so that only the
    // skill strikes.
    void PlayStageOne() {
        Play(1);
        character = run->playerObj;
        ASSERT_NE(character, nullptr);
        screen = GameUI::instance;
        ASSERT_NE(screen, nullptr);
        if (screen->autoAttackOn) screen->AutoAttackClick();
        for (int i = 0; i < 30 * 10 && !(character->control && character->isGrounded && character->run); ++i) {
            if (BuffShopUI* shop = screen->buffShopUI; shop != nullptr && shop->IsOpen()) {
                Tap(shop->closeButton->transform());
            } else {
                app->RunFrames(1);
            }
        }
        ASSERT_TRUE(character->control && character->isGrounded && character->run);
        run->onSkillUse = [this](const std::string& kind) { uses.push_back(kind); };
        run->onSkillEnd = [this](const std::string& kind) { ends.push_back(kind); };
    }

    // A finger on it: down now, up the next frame.
    void Tap(const engine::Transform& button) {
        engine::Input::TapPointer(app->ui().WorldToScreen(button.position()));
        app->RunFrames(2);
    }

    void TapSkill() {
        engine::Transform* found = screen->transform().Find("Panel/SkillButton");
        ASSERT_NE(found, nullptr);
        Tap(*found);
    }

    CharacterObject* character = nullptr;
    GameUI* screen = nullptr;
    std::vector<std::string> uses;
    std::vector<std::string> ends;
};

}  // namespace runtest
