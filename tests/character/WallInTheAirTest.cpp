// The character off the ground beside a wall in the sample Game scene, its jumps spent: walking on
// into the wall must not hold it up there by the wall's friction (it hung in a pit for the rest of
// the run, every jump tap dropped); it slides down and lands.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopButton.h"
#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Time.h"
#include "run/GameUI.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

namespace {

class WallInTheAir : public runtest::SampleStage {
protected:
    void SetUp() override {
        Play(1);
        // Past the opening shop, its first offer taken as a tap does.
        BuffShopUI* shop = GameUI::instance->BuffShop();
        ASSERT_TRUE(app->RunUntil([shop] { return shop->IsOpen(); }, 3)) << "the opening shop";
        shop->offerButtons[0]->SelectBuff();
        ASSERT_TRUE(app->RunUntil([this] { return engine::Time::timeScale() == 1 && run->playerObj->isGrounded; }, 3));
        run->TheStageRoot()->MoveStop();
        run->ClearEnemy();
        character = run->playerObj;
        ground = character->transform().position().y;
    }

    // A wall of the stage's ground just right of the character, from the ground up to 5 units.
    void WallAhead() {
        const engine::Vector3 at = character->transform().position();
        engine::GameObject* wall = engine::GameObject::Create("Wall", run->TheStageRoot()->gameObject());
        wall->tag = "Ground";
        wall->transform().SetPosition({at.x + 0.3f + 0.4f, ground + 2.5f, 0});
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 5});
    }

    CharacterObject* character = nullptr;
    float ground = 0;
};

TEST_F(WallInTheAir, TheCharacterWalkingIntoAWallInTheAirSlidesDownAndLands) {
    struct Case {
        const char* name;
        float height;  // above the ground, units
    };
    const Case cases[] = {{"just off the ground", 1}, {"high up the wall", 3.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {
            Boot();
            SetUp();
            if (HasFatalFailure()) return;
        }
        // Behind its base place with its own movement on, as after a mid boss, so that it walks
        // right into the wall.
        engine::Vector3 place = character->transform().localPosition();
        place.x -= 0.3f;
        character->transform().SetLocalPosition(place);
        WallAhead();
        character->MoveStart();
        const engine::Vector3 at = character->transform().position();
        character->transform().SetPosition({at.x, ground + c.height, 0});
        character->m_rigidbody->SetVelocity({0, 0});
        character->isGrounded = false;
        character->currentJumpCount = character->JumpCount;
        app->RunSeconds(2);
        EXPECT_LT(character->transform().position().y, ground + 0.2f) << "slid down the wall";
        EXPECT_TRUE(character->isGrounded);
        EXPECT_EQ(character->currentJumpCount, 0) << "the jumps come back on landing";
    }
}

}  // namespace
