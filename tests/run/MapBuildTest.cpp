// Building a map from its record: size, background and blocks, and handing the blocks back.
#include "RunFixture.h"

#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/BlockBase.h"
#include "run/BlockObject.h"
#include "run/GameManager.h"
#include "run/MapBase.h"
#include "run/MapData.h"
#include "run/MapManager.h"
#include "run/MapObject.h"

#include <gtest/gtest.h>

namespace {

using runtest::MapFile;

// Runs the map library and run controller in a bare application, without the chaining that
// normally asks for maps.
class MapBuild : public ::testing::Test {
protected:
    MapBuild() {
        library = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        app.RunFrames(1);
    }
    // The order matters: the record must be set before the size and the blocks, which are both
    // taken from it. The caller gets a finished map that holds its blocks until SaveBlock is
    // called.
    MapObject* Build(const std::shared_ptr<MapData>& record, int mapBG = 1) {
        auto* root = app.templates().Instantiate(library->mapRootPrefab, nullptr);
        auto* map = root->AddComponent<MapObj>();
        map->Init();
        map->mapBG = mapBG;
        map->SetMapData(record);
        map->SetSize();
        map->SetBlock();
        return map;
    }
    // Declared before the application, so it is made first and destroyed last, and covers the
    // application's whole lifetime.
    runtest::LogCapture logs;
    engine::Application app;
    MapManager* library = nullptr;
    GameManager* run = nullptr;
};

TEST_F(MapBuild, SizeAndBackgroundFromTheRecord) {
    const auto record = MapManager::GetMapDataByTextAsset("201", MapFile().Text());
    auto* map = Build(record);
    EXPECT_FLOAT_EQ(map->width, 32);
    EXPECT_FLOAT_EQ(map->height, 10.8f);
    EXPECT_FLOAT_EQ(map->bgSpriteRenderer->transform().localPosition().x, 15.6f);
    EXPECT_FLOAT_EQ(map->bgSpriteRenderer->transform().localPosition().y, 0.2f);
    EXPECT_EQ(map->mapName, "201");
    // The map keeps its own record object but shares the block list with the library's. Changing
    // the map type therefore stays with this map: the library's record still reads NONE after the
    // map became a REWARD.
    EXPECT_NE(map->mapData, record);
    EXPECT_EQ(map->mapData->blockDataList, record->blockDataList);
    map->SetMapType(static_cast<int>(MapData::MapType::REWARD));
    EXPECT_EQ(record->mapType, MapData::MapType::NONE);
}

TEST_F(MapBuild, BlocksInFileOrderUnderTheBlockRoot) {
    MapFile file;
    file.Block("NONE", 20, 2, 0, -4.2f).Block("CLEARBLOCK", 3, 1, 16, -4.2f).Block("WALL", 1, 3, 8, -1.8f);
    auto* map = Build(MapManager::GetMapDataByTextAsset("201", file.Text()));
    ASSERT_EQ(map->blockObjectList.size(), 3u);
    EXPECT_EQ(map->blockObjectList[2]->gameObject()->tag, "Block");
    EXPECT_FLOAT_EQ(map->blockObjectList[1]->transform().localPosition().x, 16);
    EXPECT_EQ(map->blockObjectList[0]->transform().parent(), &map->GetComponent<MapBase>()->blockRoot->transform());
    // Only the CLEARBLOCK entry lands in this second list. It stays in the full block list too, at
    // index 1, which is where the collider is checked after SetClearBlock(true) has made it solid.
    ASSERT_EQ(map->clearBlockList.size(), 1u);
    map->SetClearBlock(true);
    EXPECT_FALSE(map->blockObjectList[1]->GetComponent<engine::BoxCollider2D>()->isTrigger());
}

TEST_F(MapBuild, ReleasedBlocksServeTheNextMap) {
    MapFile file;
    file.Block("NONE", 20, 2, 0, -4.2f).Block("BREAK", 1, 2, 6, -3.4f);
    const auto record = MapManager::GetMapDataByTextAsset("201", file.Text());
    auto* first = Build(record);
    // A copy, because SaveBlock empties the map's own list and the second map's blocks are
    // compared with these pointers.
    const auto blocks = first->blockObjectList;
    app.RunFrames(1);
    blocks[1]->GetComponent<BreakBlockObj>()->DashHit();
    first->SaveBlock();
    EXPECT_TRUE(first->blockObjectList.empty());
    EXPECT_EQ(run->blockSaveListDic.Count(BlockData::BlockType::BREAK), 1u);

    auto* second = Build(record);
    // The same pointers in the same order show that the second map took both blocks from the pool
    // instead of making new ones. The broken one must come back visible and with its broken state
    // cleared.
    EXPECT_EQ(second->blockObjectList, blocks);
    EXPECT_TRUE(blocks[1]->gameObject()->activeInHierarchy());
    EXPECT_FALSE(blocks[1]->GetComponent<BreakBlockObj>()->blockBreak);
    EXPECT_EQ(run->blockSaveListDic.Count(BlockData::BlockType::NONE), 0u);
}

TEST_F(MapBuild, LoopMapShowsItsBrokenBlocksAgain) {
    MapFile file;
    file.Block("BREAK", 1, 2, 6, -3.4f);
    auto* map = Build(MapManager::GetMapDataByTextAsset("910", file.Text()));
    app.RunFrames(1);
    // The map keeps its blocks here: nothing goes through the pool. Init followed by AllBlockOn
    // has to bring the broken block back in place, as a map that is used again needs.
    map->blockObjectList[0]->GetComponent<BreakBlockObj>()->BreakBlock();
    map->Init();
    map->AllBlockOn();
    EXPECT_TRUE(map->blockObjectList[0]->gameObject()->activeSelf());
    EXPECT_TRUE(map->clearBlockList.empty());
}

TEST_F(MapBuild, SampleMapsBuild) {
    // The resource root is global, so it is pointed at the sample pack for loading and put back at
    // once. Building works from the records already in memory.
    const auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    engine::GameObject::Create("DBManager")->AddComponent<DBManager>()->LoadAllTables();
    library->LoadMapTextResource();
    engine::Resources::SetRoot(previous);
    for (const auto& [name, record] : *library->mapDataDic) {
        SCOPED_TRACE(name);
        auto* map = Build(record);
        EXPECT_EQ(map->blockObjectList.size(), record->blockDataList->size());
        // Handing the blocks back after each map lets the next one draw on them, so reuse between
        // differing maps is exercised as well.
        map->SaveBlock();
    }
    for (const auto& line : logs.lines) EXPECT_NE(line.type, engine::LogType::ERROR) << line.text;
}

}  // namespace
