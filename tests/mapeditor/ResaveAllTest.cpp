// The re-save of every map: a waiting routine over the "Maps/" resources, a second between steps.
#include "EditorFixture.h"

#include "run/BlockData.h"
#include "run/MapData.h"
#include "run/MapDecoObjData.h"
#include "run/MapManager.h"
#include "run/StageItemData.h"
#include "run/TutorialPointData.h"

#include <cmath>

namespace {

using editortest::EditorFixture;
using editortest::MapText;

// RunBatch drives ChangeMap frame by frame until its routine ends. ListMaps decides which names
// the routine finds, while WriteMap and ReadMap handle the map texts it loads and saves. The two
// are separate, so a name can be listed without having a map file.
class ResaveAllTest : public EditorFixture {
protected:
    // A resource tree whose "Maps/" lists these names (and the sample content, for the templates).
    void ListMaps(const std::vector<std::string>& names) {
        // The "{}" bodies are only there so that the names get listed. The tests put the real text
        // in place with WriteMap, and MapPath does not point into this tree: the last test lists
        // map 5 here and still finds no file at its MapPath.
        const auto tree = folder / "tree";
        std::filesystem::create_directories(tree / "Maps");
        for (const auto& name : names) std::ofstream(tree / "Maps" / (name + ".json")) << "{}";
        engine::Resources::SetRoot(tree);
    }
    // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper, so
    // the calling test goes on to its own checks.
    void RunBatch() {
        editor->ChangeMap();
        // A batch that refused to start is not running either, so the wait below would succeed at
        // once. This check keeps that from passing as a finished batch.
        ASSERT_TRUE(editor->ChangeMapRunning());
        ASSERT_TRUE(app->RunUntil([this] { return !editor->ChangeMapRunning(); }, 200));
    }
};

// Records are paired by index, so a save that keeps every record but changes their order fails
// too. Counts, types, flags and indexes must match exactly; sizes, scales and positions may differ
// by kApart.
void ExpectSameMap(const MapData& a, const MapData& b) {
    // Slightly more than a thousandth, so a value cut to three decimals still matches: 1.2349
    // against 1.234 is 0.0009 apart and passes, while a shift of 0.002 fails.
    constexpr float kApart = 0.0011f;
    EXPECT_NEAR(a.mapWidth, b.mapWidth, kApart);
    EXPECT_NEAR(a.mapHeight, b.mapHeight, kApart);
    EXPECT_EQ(a.mapType, b.mapType);
    EXPECT_EQ(a.bgSpriteIndex, b.bgSpriteIndex);
    EXPECT_NEAR(a.checkPointX, b.checkPointX, kApart);
    EXPECT_NEAR(a.endPointX, b.endPointX, kApart);
    // Each list's size is asserted before its loop, because the loop indexes both lists by the
    // first one's size. A mismatch ends the whole comparison, and the lists after it are not
    // compared.
    ASSERT_EQ(a.blockDataList->size(), b.blockDataList->size());
    for (std::size_t i = 0; i < a.blockDataList->size(); ++i) {
        const BlockData& x = *(*a.blockDataList)[i];
        const BlockData& y = *(*b.blockDataList)[i];
        EXPECT_EQ(x.blockType, y.blockType);
        EXPECT_EQ(x.leftOn, y.leftOn);
        EXPECT_EQ(x.rightOn, y.rightOn);
        EXPECT_EQ(x.value, y.value);
        EXPECT_EQ(x.spriteIndex, y.spriteIndex);
        // The first pair has to spell out std::pair, since the element type of the list is deduced
        // from it; the bare braces after it convert to that type.
        for (const auto& [p, q] : {std::pair{x.width, y.width}, {x.height, y.height}, {x.floor, y.floor},
                                   {x.xPosition, y.xPosition}, {x.localX, y.localX}, {x.localY, y.localY}}) {
            EXPECT_NEAR(p, q, kApart);
        }
    }
    ASSERT_EQ(a.enemyInfoList->size(), b.enemyInfoList->size());
    for (std::size_t i = 0; i < a.enemyInfoList->size(); ++i) {
        const auto& x = *(*a.enemyInfoList)[i];
        const auto& y = *(*b.enemyInfoList)[i];
        // The uids are compared as a whole list, so their order counts as well as their values.
        EXPECT_EQ(x.uids, y.uids);
        for (const auto& [p, q] : {std::pair{x.scaleX, y.scaleX}, {x.scaleY, y.scaleY}, {x.localX, y.localX}, {x.localY, y.localY}}) {
            EXPECT_NEAR(p, q, kApart);
        }
    }
    ASSERT_EQ(a.itemDataList->size(), b.itemDataList->size());
    for (std::size_t i = 0; i < a.itemDataList->size(); ++i) {
        const auto& x = *(*a.itemDataList)[i];
        const auto& y = *(*b.itemDataList)[i];
        EXPECT_EQ(x.index, y.index);
        EXPECT_EQ(x.itemType, y.itemType);
        EXPECT_EQ(x.value, y.value);
        EXPECT_NEAR(x.localX, y.localX, kApart);
        EXPECT_NEAR(x.localY, y.localY, kApart);
    }
    ASSERT_EQ(a.tutorialPointDataList->size(), b.tutorialPointDataList->size());
    for (std::size_t i = 0; i < a.tutorialPointDataList->size(); ++i) {
        const auto& x = *(*a.tutorialPointDataList)[i];
        const auto& y = *(*b.tutorialPointDataList)[i];
        EXPECT_EQ(x.tutorialIndex, y.tutorialIndex);
        EXPECT_NEAR(x.localX, y.localX, kApart);
        EXPECT_NEAR(x.xPosition, y.xPosition, kApart);
    }
    ASSERT_EQ(a.mapDecoObjDataList->size(), b.mapDecoObjDataList->size());
    for (std::size_t i = 0; i < a.mapDecoObjDataList->size(); ++i) {
        const auto& x = *(*a.mapDecoObjDataList)[i];
        const auto& y = *(*b.mapDecoObjDataList)[i];
        EXPECT_EQ(x.index, y.index);
        EXPECT_NEAR(x.localX, y.localX, kApart);
        EXPECT_NEAR(x.localY, y.localY, kApart);
    }
}

// Runs the batch over copies of the sample maps, then parses each original and its re-saved copy
// with MapManager and compares the results. The texts themselves may differ; what the stage world
// reads from them may not.
TEST_F(ResaveAllTest, EverySampleMapIsRewrittenIntoTheSameMapForTheStageWorld) {
    const auto sources = std::filesystem::path(RUNSLASH_SOURCE_DIR) / "Resources" / "Maps";
    // The name "0" is arbitrary, as only the folder part of the path is used. The folder must
    // exist before copy_file can write into it.
    std::filesystem::create_directories(MapPath("0").parent_path());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sources)) {
        std::filesystem::copy_file(entry.path(), MapPath(entry.path().stem().string()));
        names.push_back(entry.path().stem().string());
    }
    // The batch goes by the resource listing, the checks below by the copied names. Equal counts
    // guard against a listed map that was never copied, or a copied one the batch would not see.
    ASSERT_EQ(names.size(), engine::Resources::List("Maps").size());
    // Marked so that a map the batch passes over stands out.
    for (const auto& name : names) std::ofstream(MapPath(name), std::ios::app) << " ";
    // Drops whatever setting up logged, so the "SaveMap : " lines found below come from this
    // batch.
    logs.clear();
    const double start = engine::Time::time();
    RunBatch();
    // front() is evaluated only when the check fails, which means the list has an entry; with an
    // empty list the message is never built.
    EXPECT_TRUE(editor->ChangeMapErrors().empty()) << editor->ChangeMapErrors().front();
    // Three seconds of engine time for each map, less one: two maps must take at least 5, ten maps
    // at least 29.
    EXPECT_GE(engine::Time::time() - start, 3.0 * static_cast<double>(names.size()) - 1) << "a second between steps";
    EXPECT_EQ(editor->MapRoot(), nullptr) << "the last map is closed";
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // Read from the source folder, not from the copy, which the batch has overwritten by now.
        std::ifstream in(sources / (name + ".json"));
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string written = ReadMap(name);
        EXPECT_NE(written.back(), ' ') << "not rewritten";
        EXPECT_TRUE(Logged(engine::LogType::LOG, "SaveMap : " + name));
        ExpectSameMap(*MapManager::GetMapDataByTextAsset(name, source), *MapManager::GetMapDataByTextAsset(name, written));
    }
}

// Map 1 shows that the batch was under way, map 2 that a failed load leaves its file alone, and
// map 3 that nothing after the failure is touched.
TEST_F(ResaveAllTest, AFailedLoadEndsTheBatchBeforeThatMapIsSaved) {
    ListMaps({"1", "2", "3"});
    auto broken = MapText();
    broken.erase("mapHeight");
    WriteMap("1", MapText().dump());
    WriteMap("2", broken.dump());
    WriteMap("3", MapText().dump());
    RunBatch();
    // A save lays the text out differently from dump(), so a file still equal to dump() was not
    // written.
    EXPECT_NE(ReadMap("1"), MapText().dump()) << "the first map was re-saved";
    EXPECT_EQ(ReadMap("2"), broken.dump());
    EXPECT_EQ(ReadMap("3"), MapText().dump()) << "the batch ended at map 2";
    ASSERT_EQ(editor->ChangeMapErrors().size(), 1u);
    EXPECT_TRUE(Logged(engine::LogType::ERROR, "LoadMap 2: missing key \"mapHeight\""));
    EXPECT_FALSE(Logged(engine::LogType::LOG, "SaveMap : 2"));
}

// The batch opens maps in the same editor, so it must not start over a map somebody is working on.
// The two maps have different types, END and BOSS, so a mix-up between them would show.
TEST_F(ResaveAllTest, ItRefusesToStartWhileAMapIsOpen) {
    ListMaps({"1"});
    WriteMap("1", MapText("END").dump());
    WriteMap("7", MapText("BOSS").dump());
    // LoadMap takes the map to open from mapName, so the name is set first.
    editor->mapName = "7";
    ASSERT_EQ(editor->LoadMap(), MapEditor::LoadOutcome::LOADED);
    editor->ChangeMap();
    EXPECT_FALSE(editor->ChangeMapRunning());
    EXPECT_TRUE(Logged(engine::LogType::ERROR, "map 7 is open"));
    // Frames keep running after the refusal, so a routine that had started anyway would get the
    // time to write map 1.
    app->RunFrames(200);
    EXPECT_EQ(ReadMap("1"), MapText("END").dump()) << "the open map is not written under another name";
    EXPECT_EQ(editor->mapName, "7");
    EXPECT_EQ(Root().mapType, MapEditorMapRootObj::MapType::BOSS);
}

// "12a" begins with digits, so reading only its leading number would wrongly accept it as map 12.
// Unlike a failed load, a bad name does not keep map 4 from being re-saved.
TEST_F(ResaveAllTest, NamesThatAreNotMapNumbersArePassedOver) {
    ListMaps({"12a", "4", "5"});
    WriteMap("12a", MapText().dump());
    WriteMap("4", MapText().dump());
    RunBatch();
    EXPECT_EQ(ReadMap("12a"), MapText().dump());
    EXPECT_NE(ReadMap("4"), MapText().dump());
    EXPECT_TRUE(Logged(engine::LogType::ERROR, "Maps/12a is not a map name"));
    // Map 5 has no file here: nothing is opened, saved or reported for it.
    EXPECT_FALSE(std::filesystem::exists(MapPath("5")));
    // The one error belongs to 12a; the missing file of map 5 adds none.
    ASSERT_EQ(editor->ChangeMapErrors().size(), 1u);
}

}  // namespace
