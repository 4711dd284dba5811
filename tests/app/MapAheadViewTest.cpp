// The driver's look at the way ahead, over maps laid out under a stage root as the run lays them.
#include "app/MapAheadView.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "run/BlockBase.h"
#include "run/BlockData.h"
#include "run/MapObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Type = BlockData::BlockType;

// A block of a map row: kind, size in tiles and the place of its top-left tile's centre.
struct Row {
    Type type;
    float widthTiles;
    float heightTiles;
    float x;
    float y;
};

// Ground one tile thick has its top at -3.8, as the sample maps have it.
constexpr float kGroundY = -4.2f;
constexpr float kGroundTop = -3.8f;

class WayAhead : public ::testing::Test {
protected:
    WayAhead() { root = engine::GameObject::Create("StageRoot"); }

    // A map whose left edge is at `x`, under `parent` (the stage root, or the map a reward map follows).
    MapObject* Map(engine::GameObject* parent, float x, const std::vector<Row>& rows) {
        auto* object = engine::GameObject::Create("Map", parent);
        object->transform().SetPosition({x, 0, 0});
        auto* map = object->AddComponent<MapObject>();
        for (const Row& r : rows) {
            auto* blockObject = engine::GameObject::Create("Block", object);
            auto* block = blockObject->AddComponent<BlockBase>();
            auto row = std::make_shared<BlockData>();
            row->blockType = r.type;
            row->width = r.widthTiles;
            row->height = r.heightTiles;
            row->localX = r.x;
            row->localY = r.y;
            block->SetData(row);
            map->blockObjectList.push_back(block);
        }
        return map;
    }

    engine::Application app;
    engine::GameObject* root = nullptr;
};

// The maps of the sample pack's shape: ground from -0.4 for 20 tiles (to 15.6), a pit of three
// tiles, ground again from 18.0.
std::vector<Row> GapMap() { return {{Type::NONE, 20, 2, 0, kGroundY}, {Type::NONE, 17, 2, 18.4f, kGroundY}}; }

TEST_F(WayAhead, TellsGapsAndRisesByTheirDistance) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        float from;
        std::optional<float> gap;
        std::optional<float> gapEnd;
        std::optional<float> block;
        float blockHeight;
    };
    const std::vector<Case> cases{
        {"flat ground", {{Type::NONE, 40, 2, 0, kGroundY}}, 2.0f, {}, {}, {}, 0},
        {"a pit ahead", GapMap(), 12.6f, 3.0f, 5.4f, {}, 0},
        {"a pit beyond sight", GapMap(), 2.0f, {}, {}, {}, 0},
        {"over the pit", GapMap(), 16.6f, 0.0f, 1.4f, {}, 0},
        {"a wall ahead", {{Type::NONE, 40, 2, 0, kGroundY}, {Type::WALL, 1, 3, 9.6f, -1.8f}}, 6.2f, {}, {}, 3.0f, 2.4f},
        {"a trap on the ground", {{Type::NONE, 40, 2, 0, kGroundY}, {Type::TRAP, 2, 1, 6.4f, -3.4f}}, 4.0f, {}, {}, 2.0f,
         0.8f},
        {"on top of a breakable block", {{Type::NONE, 40, 2, 0, kGroundY}, {Type::BREAK, 2, 2, 8.0f, -2.6f}}, 8.0f, {}, {},
         {}, 0},
        // One runs under a one-way edge and a trap hanging from above; a pit under the edge is still a pit.
        {"a pit under a platform", [] {
             auto rows = GapMap();
             rows.push_back({Type::EDGE, 7, 1, 14.4f, -1.0f});
             rows.push_back({Type::DOWNTRAP, 4, 1, 12.0f, 2.2f});
             return rows;
         }(),
         12.6f, 3.0f, 5.4f, {}, 0},
        {"a clear block does not fill the pit", [] {
             auto rows = GapMap();
             rows.push_back({Type::CLEARBLOCK, 3, 1, 16.0f, kGroundY});
             return rows;
         }(),
         12.6f, 3.0f, 5.4f, {}, 0},
        // Over the pit the rise counts from the ledge left behind.
        {"a rise past the pit", {{Type::NONE, 20, 2, 0, kGroundY}, {Type::NONE, 17, 2, 18.4f, -3.4f}}, 16.0f, 0.0f, 2.0f,
         2.0f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* map = Map(root, 0, c.rows);
        MapAheadView view(root);
        const MapAheadView::Ahead ahead = view.Look(c.from, 6);
        ASSERT_EQ(ahead.gap.has_value(), c.gap.has_value());
        if (c.gap) {
            EXPECT_NEAR(*ahead.gap, *c.gap, 1e-3f);
        }
        ASSERT_EQ(ahead.gapEnd.has_value(), c.gapEnd.has_value());
        if (c.gapEnd) {
            EXPECT_NEAR(*ahead.gapEnd, *c.gapEnd, 1e-3f);
        }
        ASSERT_EQ(ahead.block.has_value(), c.block.has_value());
        if (c.block) {
            EXPECT_NEAR(*ahead.block, *c.block, 1e-3f);
            EXPECT_NEAR(ahead.blockHeight, c.blockHeight, 1e-3f);
        }
        engine::GameObject::DestroyImmediate(map->gameObject());
    }
}

TEST_F(WayAhead, MapsEdgeToEdgeMakeOneWayAndTheLastMapsEndIsAnEdge) {
    // Two 32-unit maps whose ground runs to their right ends; the second starts where the first ends.
    const std::vector<Row> ground{{Type::NONE, 40, 2, 0, kGroundY}};
    Map(root, 0, ground);
    MapAheadView view(root);
    const auto alone = view.Look(28.0f, 6);
    ASSERT_TRUE(alone.gap.has_value());
    EXPECT_NEAR(*alone.gap, 3.6f, 1e-3f);
    EXPECT_FALSE(alone.gapEnd.has_value());

    Map(root, 32.0f, ground);
    const auto joined = view.Look(28.0f, 6);
    EXPECT_FALSE(joined.gap.has_value());
    EXPECT_FALSE(joined.block.has_value());
}

TEST_F(WayAhead, ARewardMapFollowingItsMapAndTheStageScrollCount) {
    MapObject* map = Map(root, 0, {{Type::NONE, 20, 2, 0, kGroundY}});
    // A reward map is a child of the map it follows, after a pit of 2 units.
    Map(map->gameObject(), 18.0f, {{Type::NONE, 20, 2, 0, kGroundY}});
    MapAheadView view(root);
    const auto ahead = view.Look(12.0f, 6);
    ASSERT_TRUE(ahead.gap.has_value());
    EXPECT_NEAR(*ahead.gap, 3.6f, 1e-3f);
    ASSERT_TRUE(ahead.gapEnd.has_value());
    EXPECT_NEAR(*ahead.gapEnd, 5.6f, 1e-3f);

    // The stage scrolls left; the way is read where the blocks are now, and is left where it was.
    root->transform().SetLocalPosition({-2.0f, 0, 0});
    const auto scrolled = view.Look(12.0f, 6);
    ASSERT_TRUE(scrolled.gap.has_value());
    EXPECT_NEAR(*scrolled.gap, 1.6f, 1e-3f);
    EXPECT_FLOAT_EQ(map->blockObjectList.front()->transform().localPosition().x, 0.0f);
}

TEST_F(WayAhead, BlocksAndMapsSwitchedOffAreNotThere) {
    MapObject* map = Map(root, 0, {{Type::NONE, 40, 2, 0, kGroundY}, {Type::BREAK, 1, 2, 8.0f, -2.6f}});
    MapAheadView view(root);
    ASSERT_TRUE(view.Look(6.0f, 6).block.has_value());
    // A broken block switches itself off.
    map->blockObjectList[1]->gameObject()->SetActive(false);
    EXPECT_FALSE(view.Look(6.0f, 6).block.has_value());
    // A released map is switched off: nothing to run on.
    map->gameObject()->SetActive(false);
    const auto released = view.Look(6.0f, 6);
    ASSERT_TRUE(released.gap.has_value());
    EXPECT_FLOAT_EQ(*released.gap, 0.0f);
}

}  // namespace
