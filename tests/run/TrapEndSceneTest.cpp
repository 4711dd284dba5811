// A trap's raised ends in the "Game" scene over the sample pack: a character that comes down
// beside one while the stage scrolls is not dragged along its face off the screen.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/BlockBase.h"
#include "run/BlockObject.h"
#include "run/MapData.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class TrapEnds : public runtest::SampleStage {
protected:
    // Chapter stage 4 past its opening, with nothing else about, at a moment when the ground runs
    // on unbroken under the character and a little ahead of it.
    void Start() {
        Play(4);
        character = run->playerObj;
        ASSERT_NE(character, nullptr);
        character->autoDamageOn = false;
        character->SetInvincibleOn(true);
        const float end = engine::Time::unscaledTime() + 20;
        while (engine::Time::unscaledTime() < end) {
            app->RunFrames(1);
            if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
            const float x = character->transform().position().x;
            if (engine::Time::unscaledTime() > 3 && character->isGrounded && GroundAcross(x - 1, x + 8)) break;
        }
        ASSERT_LT(engine::Time::unscaledTime(), end) << "no stretch of unbroken ground came";
        run->ClearEnemy();
    }

    static bool GroundAcross(float from, float to) {
        for (float x = from; x <= to; x += 0.4f) {
            bool ground = false;
            for (const engine::Collider2D* found : engine::Physics2D::OverlapPointAll({x, -4.0f})) {
                ground = ground || found->gameObject()->tag == "Ground";
            }
            if (!ground) return false;
        }
        return true;
    }

    // A trap of sample map 401, made as a map makes its blocks, on the scrolling stage with
    // its left end `ahead` in front of the character.
    BlockBase* PlaceTrap(float ahead) {
        const std::shared_ptr<MapData> map = library->GetMap("401");
        if (map == nullptr) return nullptr;
        // The wider one, whose ends stand raised above its spikes.
        std::shared_ptr<BlockData> trap;
        for (const auto& row : *map->GetBlockDataList()) {
            if (row->blockType == BlockData::BlockType::TRAP && row->width >= 3) {
                trap = row;
                break;
            }
        }
        if (trap == nullptr) return nullptr;
        engine::GameObject* object = app->templates().Instantiate(library->blockBasePrefab, scene->stageRoot->gameObject());
        auto* block = object != nullptr ? object->GetComponent<BlockBase>() : nullptr;
        if (block == nullptr) return nullptr;
        object->SetActive(true);
        block->SetData(trap);
        block->AssembleKind();
        block->SetBlock(0);
        const engine::Vector3 at = character->transform().position();
        // The block's origin is its top-left tile; the map's floor puts it on the ground.
        block->SetPosition();
        object->transform().SetPosition({at.x + ahead, object->transform().position().y, 0});
        return block;
    }

    CharacterObject* character = nullptr;
};

// Thrown up (by a sandstorm, say) with its jumps spent, the character comes down just before a
// trap's raised left end as the stage brings it on: the run stops against the end as at a wall,
// the character slides down to the ground and stays at its place, where a jump can take it on.
TEST_F(TrapEnds, ACharacterComingDownBeforeATrapsRaisedEndLandsAndStaysAtItsPlace) {
    Start();
    if (HasFatalFailure()) return;
    BlockBase* trap = PlaceTrap(3);
    ASSERT_NE(trap, nullptr);
    ASSERT_NE(trap->GetComponent<TrapBlockObj>(), nullptr);
    const engine::Transform* end = trap->transform().Find("LeftUp");
    ASSERT_NE(end, nullptr);
    const float place = character->transform().localPosition().x;
    const float ground = character->transform().position().y;

    // Coming down past the foot of the end's face (its box is 0.8 high), the end about to meet the
    // body.
    ASSERT_GT(end->position().y - 0.4f, ground) << "the end stands raised";
    character->currentJumpCount = character->JumpCount;
    engine::Vector3 at = character->transform().position();
    at.y = end->position().y - 0.5f;
    character->transform().SetPosition(at);
    character->m_rigidbody->SetVelocity({0, -1});
    character->isGrounded = false;

    bool stopped = false;
    float farthestBack = place;
    const float until = engine::Time::unscaledTime() + 3;
    while (engine::Time::unscaledTime() < until) {
        app->RunFrames(1);
        stopped = stopped || !scene->stageRoot->moveOn;
        farthestBack = std::min(farthestBack, character->transform().localPosition().x);
    }
    EXPECT_TRUE(stopped) << "the run stops against the end";
    EXPECT_GT(farthestBack, place - 1) << "dragged back along the face";
    EXPECT_TRUE(character->isGrounded) << "down on the ground, not held up against the face";
    EXPECT_NEAR(character->transform().position().y, ground, 0.05f);
}

}  // namespace
