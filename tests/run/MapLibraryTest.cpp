// The map library: reading map files into records and filing them by name and category.
#include "RunFixture.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "run/BlockData.h"
#include "run/MapCell.h"
#include "run/MapData.h"
#include "run/MapDecoObjData.h"
#include "run/MapManager.h"
#include "run/StageItemData.h"
#include "run/TutorialPointData.h"

#include <gtest/gtest.h>

namespace {

using runtest::MapFile;

// Calls the static reader directly, so these tests need neither a library object nor a running
// application. The map's name comes from the caller, not from the file's content.
std::shared_ptr<MapData> Read(const MapFile& file, const std::string& name = "250") {
    return MapManager::GetMapDataByTextAsset(name, file.Text());
}

TEST(MapReader, RootFieldsAndRowsInFileOrder) {
    MapFile file;
    file.root["mapType"] = "BOSS";
    file.root["bgSpriteIndex"] = "3";
    // Lengths and positions are stored as whole thousandths in text form: "6000" is read as 6.0.
    file.root["checkPointX"] = "6000";
    file.Block("NONE", 40, 2, 0, -4.2f).Block("TRAP", 2, 1, 6.4f, -3.4f, "25");
    file.Enemy("101/150", 8, -3.4f).Enemy("-", 12, -3.4f);
    file.Item("GOLD", 4, -1.8f, 3).Item("EXP", 5, -1.8f, 10);
    // A list is itself JSON held inside a string, so the reader has to parse twice. Positions in
    // its rows are in thousandths as well, while indexes are plain integers: "5000" becomes 5, "4"
    // stays 4.
    file.root["tutorialPointListString"] =
        R"([{"index":"0","tutorialIndex":"4","floor":"3000","xPosition":"5000","localX":"4000","localY":"-3400"}])";
    file.root["mapObjListString"] = R"([{"index":"2","floor":"3000","xPosition":"1000","localX":"800","localY":"-3400"}])";
    const auto map = Read(file);

    EXPECT_EQ(map->name, "250");
    // Width, height and end point are not set above, so these values are the ones MapFile starts
    // with.
    EXPECT_FLOAT_EQ(map->mapWidth, 40);
    EXPECT_FLOAT_EQ(map->mapHeight, 13.5f);
    EXPECT_EQ(map->mapType, MapData::MapType::BOSS);
    EXPECT_EQ(map->bgSpriteIndex, 3);
    EXPECT_FLOAT_EQ(map->checkPointX, 6.0f);
    EXPECT_FLOAT_EQ(map->endPointX, 34.0f);

    ASSERT_EQ(map->blockDataList->size(), 2u);
    const auto& trap = *(*map->blockDataList)[1];
    EXPECT_EQ(trap.blockType, BlockData::BlockType::TRAP);
    // Unlike the width and position beside it, the value is not scaled: "25" stays 25.
    EXPECT_EQ(trap.value, 25);
    EXPECT_FLOAT_EQ(trap.width, 2);
    EXPECT_FLOAT_EQ(trap.localX, 6.4f);
    EXPECT_FLOAT_EQ(trap.localY, -3.4f);
    EXPECT_TRUE(trap.leftOn);

    ASSERT_EQ(map->enemyInfoList->size(), 2u);
    // One enemy row can name several candidates separated by slashes, kept in their written order.
    // A lone "-" is not treated specially by the reader and stays as an ordinary entry.
    EXPECT_EQ((*map->enemyInfoList)[0]->uids, (std::vector<std::string>{"101", "150"}));
    EXPECT_EQ((*map->enemyInfoList)[1]->uids, (std::vector<std::string>{"-"}));
    EXPECT_FLOAT_EQ((*map->enemyInfoList)[0]->scaleX, 1);

    ASSERT_EQ(map->itemDataList->size(), 2u);
    EXPECT_EQ((*map->itemDataList)[1]->itemType, StageItemData::ItemType::EXP);
    EXPECT_EQ((*map->itemDataList)[0]->value, 3);

    ASSERT_EQ(map->tutorialPointDataList->size(), 1u);
    EXPECT_EQ((*map->tutorialPointDataList)[0]->tutorialIndex, 4);
    EXPECT_FLOAT_EQ((*map->tutorialPointDataList)[0]->xPosition, 5);
    ASSERT_EQ(map->mapDecoObjDataList->size(), 1u);
    EXPECT_EQ((*map->mapDecoObjDataList)[0]->index, 2);
    // The enemy rows of the file go to enemyInfoList; enemyDataList is left as an empty list, not
    // a null one.
    EXPECT_TRUE(map->enemyDataList->empty());
}

// The value is the lenient part of a block row. Leaving out a key such as localX in an enemy row
// throws instead, as ContentErrorsThrow shows.
TEST(MapReader, BlockValueMissingOrZeroReadsZero) {
    MapFile file;
    file.Block("TRAP", 2, 1, 0, 0, nullptr).Block("TRAP", 2, 1, 0, 0, "0");
    const auto map = Read(file);
    EXPECT_EQ((*map->blockDataList)[0]->value, 0);
    EXPECT_EQ((*map->blockDataList)[1]->value, 0);
}

// An unknown name does not make the read fail: the field holds -1, which matches no enumerator, so
// code that switches on these types or indexes by them has to allow for it.
TEST(MapReader, UnknownEnumerationNamesReadMinusOne) {
    MapFile file;
    file.root["mapType"] = "Boss";  // letter case counts
    file.Block("SPIKE", 1, 1, 0, 0).Item("SUPERGOLD", 0, 0);
    const auto map = Read(file);
    EXPECT_EQ(static_cast<int>(map->mapType), -1);
    EXPECT_EQ(static_cast<int>((*map->blockDataList)[0]->blockType), -1);
    EXPECT_EQ(static_cast<int>((*map->itemDataList)[0]->itemType), -1);
}

// Only these two lists are shown to be optional; a missing blockListString throws. The absent ones
// become empty lists, so they can be looped over without a null check.
TEST(MapReader, OptionalListsMayBeAbsent) {
    MapFile file;
    file.root.erase("tutorialPointListString");
    file.root.erase("mapObjListString");
    const auto map = Read(file);
    EXPECT_TRUE(map->tutorialPointDataList->empty());
    EXPECT_TRUE(map->mapDecoObjDataList->empty());
}

// A number without quotes goes through the same scaling as text, so 40000 gives 40 and 800 gives
// 0.8. It must still be whole: a bare 13.5 throws.
TEST(MapReader, BareIntegersReadAsTheirText) {
    MapFile file;
    file.root["mapWidth"] = 40000;
    file.root["checkPointX"] = 800;
    const auto map = Read(file);
    EXPECT_FLOAT_EQ(map->mapWidth, 40);
    EXPECT_FLOAT_EQ(map->checkPointX, 0.8f);
}

TEST(MapReader, ContentErrorsThrow) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, which lets them convert to a plain function pointer. Each
        // one spoils a fresh file in a single way, so a throw can be traced to that one change.
        void (*spoil)(MapFile&);
    };
    const Case cases[] = {
        {"missing width", [](MapFile& f) { f.root.erase("mapWidth"); }},
        {"missing block list", [](MapFile& f) { f.root.erase("blockListString"); }},
        {"missing end point", [](MapFile& f) { f.root.erase("endPointX"); }},
        {"fraction", [](MapFile& f) { f.root["mapHeight"] = "13.5"; }},
        {"bare fraction", [](MapFile& f) { f.root["mapHeight"] = 13.5; }},
        {"list not text", [](MapFile& f) { f.root["itemListString"] = nlohmann::json::array(); }},
        {"bad boolean", [](MapFile& f) { f.Block("NONE", 1, 1, 0, 0); f.blocks[0]["leftOn"] = "yes"; }},
        {"row without a key", [](MapFile& f) { f.Enemy("100", 0, 0); f.enemies[0].erase("localX"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapFile file;
        c.spoil(file);
        EXPECT_THROW(Read(file), MapCell::Error);
    }
    // Text that does not parse at all and valid JSON whose root is not an object both arrive as
    // MapCell::Error, the same type as a bad field, so a caller needs to catch only one.
    EXPECT_THROW(MapManager::GetMapDataByTextAsset("250", "not json"), MapCell::Error);
    EXPECT_THROW(MapManager::GetMapDataByTextAsset("250", "[]"), MapCell::Error);
}

// The copy has its own plain fields, so changing its type leaves the library's map alone. The
// lists are compared as pointers and are the same objects: a row edited through the copy would
// change the library's map too.
TEST(MapReader, CopySharesRowsAndKeepsItsOwnKind) {
    MapFile file;
    file.Block("NONE", 4, 1, 0, 0);
    const auto library = Read(file);
    library->moveSpeed = 12;
    MapData copy(*library);
    copy.SetMapType(MapData::MapType::REWARD);
    EXPECT_EQ(library->mapType, MapData::MapType::NONE);
    EXPECT_EQ(copy.moveSpeed, 12);
    EXPECT_EQ(copy.blockDataList, library->blockDataList);
    EXPECT_EQ(copy.enemyDataList, library->enemyDataList);
}

TEST(MapCategory, ByHundreds) {
    struct Case {
        int number;
        int category;
    };
    // For 200 to 699 the category is the hundreds digit minus one: 250 gives 1 and 699 gives 5.
    // Everything outside that range, negative numbers included, falls into category 0.
    const Case cases[] = {{250, 1}, {200, 1}, {299, 1}, {300, 2}, {450, 3}, {599, 4}, {699, 5},
                          {700, 0}, {199, 0}, {900, 0}, {902, 0}, {100, 0}, {-250, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(MapManager::GetCategory(c.number), c.category);
    }
}

class MapLibrary : public ::testing::Test {
protected:
    MapManager* NewLibrary() {
        auto* object = engine::GameObject::Create("MapManager");
        return object->AddComponent<MapManager>();
    }
    // Declared before the application so that it is built first and destroyed last, and is still
    // there while the application shuts down.
    runtest::LogCapture logs;
    engine::Application app;
};

TEST_F(MapLibrary, FilesByNameAndCategory) {
    runtest::ResourceFolder folder;
    for (const char* name : {"250", "699", "700", "199", "900", "902"}) folder.Write(std::string("Maps/") + name + ".json", MapFile().Text());
    auto* library = NewLibrary();
    library->LoadMapTextResource();
    EXPECT_TRUE(library->IsLoaded());
    EXPECT_EQ(library->mapDataDic->Count(), 6u);
    const auto& byCategory = *library->mapDataCategoryDic;
    // Categories 0 to 5 all have an entry even when no file belongs to them, which is why at(2)
    // below finds an empty list. The four names outside 200 to 699 share category 0.
    ASSERT_EQ(byCategory.size(), 6u);
    EXPECT_EQ(byCategory.at(1).size(), 1u);
    EXPECT_EQ(byCategory.at(1)[0]->name, "250");
    EXPECT_EQ(byCategory.at(5)[0]->name, "699");
    EXPECT_EQ(byCategory.at(0).size(), 4u);
    EXPECT_TRUE(byCategory.at(2).empty());
    EXPECT_EQ(library->GetMap("902")->name, "902");
    EXPECT_EQ(library->GetMap("903"), nullptr);
    EXPECT_EQ(library->GetCategoryRandomMap(1)->name, "250");
    EXPECT_EQ(library->GetCategoryRandomMap(2), nullptr);  // empty
    // A category outside 0 to 5 answers null just like an empty one, so callers have a single case
    // to handle.
    EXPECT_EQ(library->GetCategoryRandomMap(6), nullptr);
    EXPECT_EQ(library->GetCategoryRandomMap(-1), nullptr);
    EXPECT_TRUE(logs.Contains("Map loading finish"));
}

// A bad file used to stop the loader and leave start-up waiting: it is skipped and reported, every
// other file still loads, and the end of loading is always announced.
TEST_F(MapLibrary, BadFilesAreSkippedAndLoadingStillEnds) {
    runtest::ResourceFolder folder;
    MapFile missing;
    missing.root.erase("mapType");
    folder.Write("Maps/201.json", MapFile().Text());
    folder.Write("Maps/202.json", "{ not json");
    folder.Write("Maps/203.json", missing.Text());
    folder.Write("Maps/boss.json", MapFile().Text());
    // Starting with a digit is not enough: the name has to be a number as a whole to be filed.
    folder.Write("Maps/2x0.json", MapFile().Text());
    folder.Write("Maps/204.json", MapFile().Text());
    auto* library = NewLibrary();
    int started = 0, finished = 0;
    library->onLoadStart = [&] { ++started; };
    library->onLoadFinish = [&] { ++finished; };
    library->LoadMapTextResource();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(library->IsLoaded());
    EXPECT_EQ(library->mapDataDic->Count(), 2u);
    EXPECT_NE(library->GetMap("201"), nullptr);
    EXPECT_NE(library->GetMap("204"), nullptr);
    // The four are 202, 203, boss and 2x0. Each leaves one entry in loadErrors and one error in
    // the log, which names the file or the field at fault.
    EXPECT_EQ(library->loadErrors.size(), 4u);
    EXPECT_EQ(logs.Count(engine::LogType::ERROR), 4);
    EXPECT_TRUE(logs.Contains("Maps/boss"));
    EXPECT_TRUE(logs.Contains("mapType"));
}

TEST_F(MapLibrary, LoadStartsInALaterFrame) {
    runtest::ResourceFolder folder;
    folder.Write("Maps/201.json", MapFile().Text());
    auto* library = NewLibrary();
    library->LoadMap();
    EXPECT_FALSE(library->IsLoaded());
    // LoadMap only arranges the load. Until a later frame carries it out the dictionary is null,
    // not empty, so IsLoaded has to be checked before reading it directly.
    EXPECT_EQ(library->mapDataDic, nullptr);
    app.RunFrames(3);
    EXPECT_TRUE(library->IsLoaded());
    EXPECT_NE(library->GetMap("201"), nullptr);
}

TEST_F(MapLibrary, ASecondLibraryDestroysItselfAndTheFirstKeepsItsMaps) {
    runtest::ResourceFolder folder;
    folder.Write("Maps/201.json", MapFile().Text());
    auto* first = NewLibrary();
    first->LoadMapTextResource();
    app.RunFrames(1);
    // Held by a handle because the object is destroyed during the next frame: the handle then
    // tests false, where a raw pointer would dangle.
    engine::Handle<MapManager> second = NewLibrary();
    app.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(MapManager::instance, first);
    EXPECT_NE(MapManager::instance->GetMap("201"), nullptr);
}

TEST_F(MapLibrary, TemplateListsAnswerNoneAtTheirEnd) {
    auto* library = NewLibrary();
    library->startMapPrefabs = {"Map/Start0", "Map/Start1"};
    EXPECT_EQ(library->GetStartMapPrefab(1), "Map/Start1");
    EXPECT_EQ(library->GetStartMapPrefab(2), "");
    EXPECT_EQ(library->GetStartMapPrefab(-1), "");
    // No end templates were set, so index 0 is already past the end and gives the empty string
    // too.
    EXPECT_EQ(library->GetEndMapPrefab(0), "");
}

TEST_F(MapLibrary, SamplePackMapsAllRead) {
    const auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    auto* library = NewLibrary();
    library->LoadMapTextResource();
    // The resource root is global, so it is put back right after the load and before the checks,
    // whatever their outcome.
    engine::Resources::SetRoot(previous);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(library->loadErrors.empty()) << library->loadErrors.front();
    // The names the stage rows and the run ask for.
    for (const char* name : {"100", "101", "110", "111", "801", "900", "902", "910", "911", "912", "913"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(library->GetMap(name), nullptr);
    }
    // Category 0 is left out because it gathers the maps that are asked for by name, such as 900.
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        // More maps than the repeat limit of the sample settings (3), so no draw has to repeat.
        EXPECT_GE(library->mapDataCategoryDic->at(c).size(), 4u);
    }
    for (const auto& [name, map] : *library->mapDataDic) {
        SCOPED_TRACE(name);
        // A misspelled type is not a load error, it just reads as -1, so an empty loadErrors would
        // not reveal it. This loop checks the type of every map, block and item in the pack.
        EXPECT_GE(static_cast<int>(map->mapType), 0);
        for (const auto& block : *map->blockDataList) EXPECT_GE(static_cast<int>(block->blockType), 0);
        for (const auto& item : *map->itemDataList) EXPECT_GE(static_cast<int>(item->itemType), 0);
    }
}

}  // namespace
