// Blocks: tiles drawn from their rows, the kinds' colliders, trap damage and breaking.
#include "RunFixture.h"

#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/BlockBase.h"
#include "run/BlockObject.h"
#include "run/GameManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using Type = BlockData::BlockType;

// Stands in for a table row. The defaults give a block with both side edges, no value of its own
// and floor 2, so a test names only what it is about. The position is fixed at 1.6, -4.2, and the
// first tile test expects exactly that on the built block.
std::shared_ptr<BlockData> Row(Type type, float w, float h, bool left = true, bool right = true, int value = 0,
                               float floor = 2) {
    auto row = std::make_shared<BlockData>();
    row->blockType = type;
    row->width = w;
    row->height = h;
    row->leftOn = left;
    row->rightOn = right;
    row->value = value;
    row->floor = floor;
    row->localX = 1.6f;
    row->localY = -4.2f;
    return row;
}

// Each test gets a fresh application holding the two managers the blocks read from, a DBManager
// with one setting row and a GameManager. No scene is loaded, so there is no SpriteManager either
// until the picture test makes one.
class Blocks : public ::testing::Test {
protected:
    // The member app is constructed before this body runs, so objects can be created here. The
    // setting goes into the store before the GameManager is made and before the first frame, so
    // whatever looks it up from then on finds it. The value is a percentage kept as text: 10 makes
    // a trap without a value of its own take 100 from a life of 1000.
    Blocks() {
        auto* store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->gameSettingDic = std::make_shared<RowDic<std::string, GameSettingData>>();
        auto setting = std::make_shared<GameSettingData>();
        setting->key = "trap_basicDamage";
        setting->value = "10";
        store->gameSettingDic->Add(setting->key, setting);
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        app.RunFrames(1);
    }
    // Takes a block through the steps of being placed on a map: switched on, given picture style
    // 1, given its row, then fitted out for its kind. The row must come before AssembleKind, since
    // the kind is read from it. A pooled block takes the same path as a new one; it comes back
    // switched off, hence the SetActive for both.
    BlockBase* Build(const std::shared_ptr<BlockData>& row, BlockBase* pooled = nullptr) {
        BlockBase* block = pooled != nullptr ? pooled : BlockBase::CreateTemplate(nullptr)->GetComponent<BlockBase>();
        block->gameObject()->SetActive(true);
        block->SetMapBG(1);
        block->SetData(row);
        block->AssembleKind();
        return block;
    }
    // The name must be one of the block's child tiles, as the result of Find is used unchecked.
    // Hidden tiles are found too, which lets a test read the size or colour of a tile that is not
    // shown.
    static engine::SpriteRenderer* Tile(BlockBase* block, const char* name) {
        return block->transform().Find(name)->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
    // Reads the tile's own switch, so the answer does not depend on whether the block above it is
    // active.
    static bool Shown(BlockBase* block, const char* name) { return block->transform().Find(name)->gameObject()->activeSelf(); }

    engine::Application app;
};

// A tile is 0.8 wide and the block's origin is the centre of its top left tile. Of 5 tiles the two
// edges take one each, leaving 3 for the middle: 3 * 0.8 = 2.4 wide, centred on the third tile at
// 2 * 0.8 = 1.6. The right edge sits on the fifth at 4 * 0.8 = 3.2. With a height of 1 there is no
// lower row, so MidDown is hidden.
TEST_F(Blocks, TilesOfAWideBlockWithEdges) {
    auto* block = Build(Row(Type::NONE, 5, 1));
    EXPECT_FLOAT_EQ(Tile(block, "MidUp")->transform().localPosition().x, 1.6f);
    EXPECT_FLOAT_EQ(Tile(block, "MidUp")->size.x, 2.4f);
    EXPECT_FLOAT_EQ(Tile(block, "MidUp")->size.y, 0.8f);
    EXPECT_FLOAT_EQ(Tile(block, "RightUp")->transform().localPosition().x, 3.2f);
    EXPECT_TRUE(Shown(block, "LeftUp"));
    EXPECT_FALSE(Shown(block, "MidDown"));
    EXPECT_FLOAT_EQ(block->transform().localPosition().x, 1.6f);
    EXPECT_FLOAT_EQ(block->transform().localPosition().y, -4.2f);
    EXPECT_EQ(block->gameObject()->tag, "Ground");
}

// Without edges the middle takes the full width: 2 * 0.8 = 1.6, centred between the two tiles at
// 0.4. The upper row is always one tile high, and the lower one stretches over the rest: here 2
// rows, 1.6 high, with its centre 1.5 tiles down at -1.2.
TEST_F(Blocks, TilesOfATallBlockWithoutEdges) {
    auto* block = Build(Row(Type::NONE, 2, 3, false, false));
    EXPECT_FLOAT_EQ(Tile(block, "MidUp")->transform().localPosition().x, 0.4f);
    EXPECT_FLOAT_EQ(Tile(block, "MidUp")->size.x, 1.6f);
    EXPECT_FLOAT_EQ(Tile(block, "MidDown")->transform().localPosition().y, -1.2f);
    EXPECT_FLOAT_EQ(Tile(block, "MidDown")->size.x, 1.6f);
    EXPECT_FLOAT_EQ(Tile(block, "MidDown")->size.y, 1.6f);
    EXPECT_FALSE(Shown(block, "LeftUp"));
    EXPECT_FALSE(Shown(block, "RightDown"));
    EXPECT_TRUE(Shown(block, "MidDown"));
}

// The lower row carries the body's order and the upper row is drawn one above it. On the same
// floor 2 a clear block's body is at 179, one behind the ground's 180, so its upper row ties with
// the ground's body.
TEST_F(Blocks, DrawingOrderByKindAndFloor) {
    struct Case {
        const char* name;
        Type type;
        float floor;
        int body;
    };
    const Case cases[] = {
        {"break on floor 3", Type::BREAK, 3, 174}, {"ground on floor 2", Type::NONE, 2, 180},
        {"trap on floor 1", Type::TRAP, 1, 196},   {"clear block on floor 2", Type::CLEARBLOCK, 2, 179},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* block = Build(Row(c.type, 3, 2, true, true, 0, c.floor));
        EXPECT_EQ(Tile(block, "MidDown")->sortingOrder, c.body);
        EXPECT_EQ(Tile(block, "MidUp")->sortingOrder, c.body + 1);
    }
}

// A full box is the tile count times 0.8, centred at (w - 1) * 0.4 across and -(h - 1) * 0.4 down:
// ground of 4 by 2 gives 3.2 by 1.6 at 1.2, -0.4. Traps get a smaller box than their picture.
// Edges and clear blocks get a full box that is only a trigger, so it blocks nothing by itself.
TEST_F(Blocks, CollidersByKind) {
    struct Case {
        const char* name;
        Type type;
        float w, h;
        const char* tag;
        engine::Vector2 size, offset;
        bool trigger;
    };
    // A trap's box loses one tile of width and 0.4 of height: 4 by 2 gives 2.4 by 1.2. A trap 2
    // wide gets the same box as one 3 wide, 1.6 at 0.8. The height comes off the side away from
    // the spikes, so a floor trap one tile high covers 0 to 0.4 (offset 0.2) and a ceiling trap
    // -0.4 to 0 (offset -0.2).
    const Case cases[] = {
        {"ground", Type::NONE, 4, 2, "Ground", {3.2f, 1.6f}, {1.2f, -0.4f}, false},
        {"wall", Type::WALL, 1, 3, "Block", {0.8f, 2.4f}, {0, -0.8f}, false},
        {"break", Type::BREAK, 2, 2, "Block", {1.6f, 1.6f}, {0.4f, -0.4f}, false},
        {"endure trap", Type::ENDURETRAP, 3, 1, "Block", {2.4f, 0.8f}, {0.8f, 0}, false},
        {"narrow trap", Type::TRAP, 2, 1, "Block", {1.6f, 0.4f}, {0.8f, 0.2f}, false},
        {"wide trap", Type::TRAP, 3, 1, "Block", {1.6f, 0.4f}, {0.8f, 0.2f}, false},
        {"tall trap", Type::TRAP, 4, 2, "Block", {2.4f, 1.2f}, {1.2f, -0.2f}, false},
        {"ceiling trap", Type::DOWNTRAP, 2, 1, "Block", {1.6f, 0.4f}, {0.8f, -0.2f}, false},
        {"edge", Type::EDGE, 3, 1, "Block", {2.4f, 0.8f}, {0.8f, 0}, true},
        {"clear block", Type::CLEARBLOCK, 3, 1, "ClearBlock", {2.4f, 0.8f}, {0.8f, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* block = Build(Row(c.type, c.w, c.h));
        EXPECT_EQ(block->gameObject()->tag, c.tag);
        auto* box = block->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->size().x, c.size.x, 1e-5f);
        EXPECT_NEAR(box->size().y, c.size.y, 1e-5f);
        EXPECT_NEAR(box->offset().x, c.offset.x, 1e-5f);
        EXPECT_NEAR(box->offset().y, c.offset.y, 1e-5f);
        EXPECT_EQ(box->isTrigger(), c.trigger);
    }
}

// The box of this kind is a trigger, so the surface to stand on is a separate edge collider: a
// line as wide as the block, 3 * 0.8 = 2.4, from -1.2 to 1.2, raised by half a tile to the top of
// the row. The effector acts on it only while usedByEffector is set; without that the line would
// be solid from below as well.
TEST_F(Blocks, EdgeIsAOneWayPlatform) {
    auto* block = Build(Row(Type::EDGE, 3, 1));
    auto* edge = block->GetComponent<engine::EdgeCollider2D>();
    ASSERT_NE(edge, nullptr);
    EXPECT_NEAR(edge->points()[0].x, -1.2f, 1e-6f);
    EXPECT_NEAR(edge->points()[1].x, 1.2f, 1e-6f);
    EXPECT_NEAR(edge->offset().y, 0.4f, 1e-6f);
    EXPECT_TRUE(edge->usedByEffector());
    EXPECT_FLOAT_EQ(block->GetComponent<engine::PlatformEffector2D>()->surfaceArc, 45);
}

// A kind outside the enum must pass through the whole build without a crash and come out as bare
// tiles: the tag stays at the engine's default and AssembleKind adds no component.
TEST_F(Blocks, UnknownKindGetsNoTagColliderOrBehaviour) {
    auto* block = Build(Row(static_cast<Type>(-1), 3, 1));
    EXPECT_EQ(block->gameObject()->tag, "Untagged");
    EXPECT_EQ(block->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_EQ(block->GetComponent<BlockObject>(), nullptr);
}

// The row's value is a percentage of maximum life, and 0 means the setting's 10. A hard stage adds
// 40 points to either: 25 becomes 65 percent, 650 of 1000, and the default 10 becomes 50 percent,
// 500.
TEST_F(Blocks, TrapDamage) {
    struct Case {
        const char* name;
        int value;
        bool hard;
        int expected;  // of a maximum life of 1000
    };
    const Case cases[] = {
        {"row value", 25, false, 250},
        {"row value in a hard stage", 25, true, 650},
        {"no value takes the default", 0, false, 100},
        {"default in a hard stage", 0, true, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* trap = Build(Row(Type::TRAP, 2, 1, true, true, c.value))->GetComponent<TrapBlockObj>();
        EXPECT_EQ(trap->DamageAmount(1000, c.hard), c.expected);
    }
    // 33 percent of 999 is 329.67; rounding to nearest would give 330.
    auto* odd = Build(Row(Type::TRAP, 2, 1, true, true, 33))->GetComponent<TrapBlockObj>();
    EXPECT_EQ(odd->DamageAmount(999, false), 329);  // truncated
}

// The argument is the vertical direction of the contact. A floor trap asks for exactly 1 and a
// ceiling trap for -1, so even 0.99 does not hurt, and neither does touching the side at 0.
TEST_F(Blocks, TrapHurtsFromItsSharpSideOnly) {
    auto* up = Build(Row(Type::TRAP, 2, 1))->GetComponent<TrapBlockObj>();
    EXPECT_TRUE(up->ContactCounts(1));
    EXPECT_FALSE(up->ContactCounts(0));
    EXPECT_FALSE(up->ContactCounts(-1));
    EXPECT_FALSE(up->ContactCounts(0.99f));
    auto* down = Build(Row(Type::DOWNTRAP, 2, 1))->GetComponent<TrapBlockObj>();
    EXPECT_EQ(down->blockType, Type::DOWNTRAP);
    EXPECT_TRUE(down->ContactCounts(-1));
    EXPECT_FALSE(down->ContactCounts(1));
    // With ALL the direction is not looked at, so a sideways contact of 0 counts too.
    down->damageDirection = TrapBlockObj::DamageDirection::ALL;
    EXPECT_TRUE(down->ContactCounts(0));
    down->SetType(true);
    EXPECT_EQ(down->blockType, Type::TRAP);
    EXPECT_TRUE(down->ContactCounts(1));
}

// Damage here depends on the time step passed in. Fifty steps of 0.02 make one second, so each
// step is worth about 0.2; cutting a step down to whole points would leave a total of 0.
TEST_F(Blocks, EnduringTrapCostsTenASecond) {
    auto* block = Build(Row(Type::ENDURETRAP, 3, 1));
    app.RunFrames(1);
    auto* trap = block->GetComponent<EndureTrapBlockObj>();
    EXPECT_EQ(trap->blockType, Type::ENDURETRAP);
    float total = 0;
    for (int step = 0; step < 50; ++step) total += trap->DamageAmount(0.02f);
    EXPECT_NEAR(total, 10, 1e-4f);
}

// A pooled breakable block broken by a dash used to stay unbreakable by dashes on every later map.
TEST_F(Blocks, PooledBreakBlockBreaksByDashAgain) {
    auto* run = GameManager::instance;
    auto* block = Build(Row(Type::BREAK, 1, 2));
    app.RunFrames(1);
    auto* breakable = block->GetComponent<BreakBlockObj>();
    // The block is switched off within the call, so no frame is run before the check.
    breakable->DashHit();
    EXPECT_FALSE(block->gameObject()->activeSelf());
    run->SaveEnactiveBlock(Type::BREAK, block);

    // The pool must hand back the very block that was saved. The build then runs over its old
    // components, and the count of one shows that AssembleKind reuses the behaviour; a second copy
    // would answer contacts twice.
    auto* again = Build(Row(Type::BREAK, 1, 2), run->GetSavedBlock(Type::BREAK));
    ASSERT_EQ(again, block);
    EXPECT_EQ(block->gameObject()->GetComponents<BreakBlockObj>().size(), 1u);
    EXPECT_TRUE(block->gameObject()->activeSelf());
    breakable->DashHit();
    EXPECT_FALSE(block->gameObject()->activeSelf());
}

// The block starts passable: tiles hidden, their alpha at 0 and the box a trigger. SetBlock turns
// the tiles and the box together, so what can be seen is also what can be stood on.
TEST_F(Blocks, ClearBlockSwitchesBetweenSolidAndPassable) {
    auto* block = Build(Row(Type::CLEARBLOCK, 3, 1));
    app.RunFrames(1);
    auto* clear = block->GetComponent<ClearBlockObj>();
    EXPECT_FALSE(Shown(block, "MidUp"));
    EXPECT_FLOAT_EQ(Tile(block, "MidUp")->color.a, 0);
    EXPECT_EQ(block->gameObject()->layer, ClearBlockObj::kClearBlockLayer);
    clear->SetBlock(true);
    EXPECT_TRUE(Shown(block, "MidUp"));
    EXPECT_FALSE(block->GetComponent<engine::BoxCollider2D>()->isTrigger());
    clear->SetBlock(false);
    EXPECT_FALSE(Shown(block, "LeftUp"));
    EXPECT_TRUE(block->GetComponent<engine::BoxCollider2D>()->isTrigger());
}

// Five seconds are enough for the fall to finish, which clears the broken flag and switches the
// block off. SetReady has to leave the box enabled, or the trap would be harmless when used again.
TEST_F(Blocks, KnockedDownTrapFallsAndHides) {
    auto* block = Build(Row(Type::TRAP, 2, 1));
    app.RunFrames(1);
    auto* trap = block->GetComponent<TrapBlockObj>();
    trap->Broken();
    app.RunSeconds(5);
    EXPECT_FALSE(trap->broken);
    EXPECT_FALSE(block->gameObject()->activeSelf());
    trap->SetReady();
    EXPECT_TRUE(block->GetComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(Blocks, PicturesFromTheScenesSprites) {
    auto* sprites = engine::GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
    for (int style = 0; style < 3; ++style) {
        // Names are the part and the style number, such as tm1. Build always asks for style 1, so
        // an expected name ending in 1 shows that the index was used, where 0 could be a mere
        // default.
        const auto tile = [style](const char* part) { return SpriteManager::Sprite{"Blocks", fmt::format("{}{}", part, style)}; };
        sprites->topLeftSprite.push_back(tile("tl"));
        sprites->topMidSprite.push_back(tile("tm"));
        sprites->topRightSprite.push_back(tile("tr"));
        sprites->bottomLeftSprite.push_back(tile("bl"));
        sprites->bottomMidSprite.push_back(tile("bm"));
        sprites->bottomRightSprite.push_back(tile("br"));
        sprites->trapTopLeftSprite.push_back(tile("xl"));
        sprites->trapTopMidSprite.push_back(tile("xm"));
        sprites->trapTopRightSprite.push_back(tile("xr"));
        sprites->wallSprite.push_back(tile("w"));
    }
    app.RunFrames(1);
    auto* ground = Build(Row(Type::NONE, 3, 2));
    EXPECT_EQ(Tile(ground, "MidUp")->sprite, "tm1");
    EXPECT_EQ(Tile(ground, "RightDown")->sprite, "br1");
    EXPECT_EQ(Tile(ground, "MidUp")->atlas, "Blocks");
    // Traps have no bottom pictures of their own, so the lower row is drawn with the top ones:
    // MidDown shows xm1.
    auto* trap = Build(Row(Type::TRAP, 3, 2));
    EXPECT_EQ(Tile(trap, "MidDown")->sprite, "xm1");
    // A style past the walls keeps the pictures the block had.
    auto* wall = Build(Row(Type::WALL, 1, 2));
    // Only styles 0 to 2 exist. Style 7 must be turned down before the list is indexed, leaving w1
    // from the build.
    wall->SetMapBG(7);
    wall->SetBlock(7);
    EXPECT_EQ(Tile(wall, "MidUp")->sprite, "w1");
    EXPECT_FALSE(BlockBase::PictureSet(static_cast<Type>(-1), 1).has_value());
}

}  // namespace
