// The map file as the editor writes and reads it.
#include "EditorFixture.h"

#include "run/BlockData.h"
#include "run/MapData.h"
#include "run/MapManager.h"
#include "run/MapDecoObjData.h"
#include "run/StageItemData.h"
#include "run/TutorialPointData.h"
#include "tools/mapeditor/MapEditorBlockObj.h"
#include "tools/mapeditor/MapEditorEnemyObj.h"
#include "tools/mapeditor/MapEditorItemObj.h"
#include "tools/mapeditor/MapEditorMapObj.h"
#include "tools/mapeditor/MapEditorPointObj.h"
#include "tools/mapeditor/MapEditorTutorialPointObj.h"

namespace {

using editortest::BlockRow;
using editortest::DecoRow;
using editortest::EditorFixture;
using editortest::EnemyRow;
using editortest::ItemRow;
using editortest::ListText;
using editortest::MapText;
using editortest::TutorialRow;
using Outcome = MapEditor::LoadOutcome;

class MapFileTest : public EditorFixture {};

TEST_F(MapFileTest, ASaveWritesEveryKeyInOrderAndEveryValueAsText) {
    auto text = MapText("BOSS");
    // The sample rows hold numbers that survive the way through single precision unchanged. A
    // value such as 251 would come back as 250 and break the comparison below.
    text["blockListString"] = ListText({BlockRow()});
    text["enemyListString"] = ListText({EnemyRow()});
    text["itemListString"] = ListText({ItemRow()});
    text["tutorialPointListString"] = ListText({TutorialRow()});
    text["mapObjListString"] = ListText({DecoRow()});
    ASSERT_EQ(Load("101", text.dump()), Outcome::LOADED);
    ASSERT_TRUE(editor->SaveMap());

    const std::string file = ReadMap("101");
    ASSERT_FALSE(file.empty());
    // 0xEF is the first byte of a UTF-8 byte-order mark. The cast is needed because a plain char
    // may be signed and would then never equal it.
    EXPECT_NE(static_cast<unsigned char>(file[0]), 0xEF) << "no byte-order mark";
    // Parsed into the ordered type, two objects are equal only if their keys also stand in the
    // same order. The lists are compared as text, character by character.
    const auto saved = nlohmann::ordered_json::parse(file);
    // What was read is written back as it stands: the same keys in the same order, every value a text.
    EXPECT_EQ(saved, text);
    for (const auto& [key, value] : saved.items()) EXPECT_TRUE(value.is_string()) << key;
    EXPECT_EQ(Root().gameObject()->name, "Map_101");
}

TEST_F(MapFileTest, MissingMarkersWriteTheirDefaults) {
    struct Case {
        const char* name;
        const char* mapType;
        bool deleteCheck;
        bool deleteEnd;
        const char* checkPointX;
        const char* endPointX;
    };
    // The loaded text gives 8000 and 24000, so those values in a row mean that the marker was
    // there. 6000 and 34000 mean that it was missing and the default was written, even though the
    // file had held another number.
    const Case cases[] = {
        // 40 cells wide, no end marker: width - 6 in thousandths.
        {"NONE keeps its check point", "NONE", false, false, "8000", "34000"},
        {"NONE without its check point", "NONE", true, false, "6000", "34000"},
        // An END map gets no check marker whatever the file held.
        {"END", "END", false, false, "6000", "24000"},
        {"REWARD has neither", "REWARD", false, false, "6000", "34000"},
        {"BOSS without its end point", "BOSS", false, true, "8000", "34000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Load("201", MapText(c.mapType).dump()), Outcome::LOADED);
        // The markers are deleted after the load, so the save must go by the markers that still
        // exist and not by the numbers once read.
        if (c.deleteCheck) Root().checkPoint->DeletePoint();
        if (c.deleteEnd) Root().endPoint->DeletePoint();
        const auto saved = Saved();
        EXPECT_EQ(saved["checkPointX"], c.checkPointX);
        EXPECT_EQ(saved["endPointX"], c.endPointX);
    }
}

TEST_F(MapFileTest, EmptyListsWriteEmptyArrays) {
    ASSERT_EQ(Load("201", MapText().dump()), Outcome::LOADED);
    const auto saved = Saved();
    for (const char* key : {"blockListString", "enemyListString", "itemListString", "tutorialPointListString", "mapObjListString"}) {
        EXPECT_EQ(saved[key], "[]") << key;
    }
}

TEST_F(MapFileTest, ThousandthsAreTruncatedSinglePrecisionProducts) {
    struct Case {
        float value;
        int thousandths;
    };
    // 0.251 is held slightly too small in single precision, so its product is about 250.99998 and
    // is cut to 250; 16.3 ends at 16299 in the same way. Cutting goes toward zero, so -1234.5
    // gives -1234. Products beyond the range of int stop at its ends, and the lowest int is
    // written as a subtraction because its digits alone do not fit an int.
    const Case cases[] = {{12.5f, 12500}, {-1.2345f, -1234}, {0.0004f, 0}, {0.251f, 250}, {16.3f, 16299},
                          {1e30f, 2147483647}, {-1e30f, -2147483647 - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MapEditor::ToThousandths(c.value), c.thousandths);
    }
}

TEST_F(MapFileTest, ALoadAndSaveMovesSomeThousandthsOneTowardZero) {
    auto text = MapText();
    auto row = BlockRow();
    // 251 is read as 0.251 and written as 250. The negative floor moves up, from -251 to -250,
    // since the cut is toward zero on both sides. The half in the width is lost in the same step.
    row["localX"] = "251";
    row["localY"] = "16300";
    row["width"] = "2000.5";  // a fraction reads too
    row["floor"] = "-251";
    text["blockListString"] = ListText({row});
    ASSERT_EQ(Load("201", text.dump()), Outcome::LOADED);
    const auto block = SavedRows("blockListString")[0];
    EXPECT_EQ(block["localX"], "250");
    EXPECT_EQ(block["localY"], "16299");
    EXPECT_EQ(block["width"], "2000");
    EXPECT_EQ(block["floor"], "-250");
}

TEST_F(MapFileTest, RowValuesReadByTheEditorsRules) {
    struct Case {
        const char* name;
        const char* list;
        nlohmann::ordered_json row;
        const char* key;
        const char* written;
    };
    // Each changed row differs from its sample in one value only, so a failure points at the rule
    // for that value. Flags ignore case and surrounding blanks when read, but are written as True
    // or False.
    auto leftOnCaps = BlockRow();
    leftOnCaps["leftOn"] = "TRUE";
    auto leftOnBlank = BlockRow();
    leftOnBlank["leftOn"] = " false ";
    auto nullScale = EnemyRow();
    // Null is not the same as 0 for a scale: null reads as 1 and is written as 1000, while the
    // sample row's own 0 stays 0. For an item's floor null does read as 0.
    nullScale["scaleX"] = nullptr;
    auto nullFloor = ItemRow();
    nullFloor["floor"] = nullptr;
    auto bareNumber = DecoRow();
    bareNumber["localX"] = 3200;
    const Case cases[] = {
        {"leftOn True", "blockListString", BlockRow(), "leftOn", "True"},
        {"leftOn in capitals", "blockListString", leftOnCaps, "leftOn", "True"},
        {"leftOn with blanks", "blockListString", leftOnBlank, "leftOn", "False"},
        {"null scale reads 1", "enemyListString", nullScale, "scaleX", "1000"},
        {"a scale of 0 stays 0", "enemyListString", EnemyRow(), "scaleY", "0"},
        {"null floor reads 0", "itemListString", nullFloor, "floor", "0"},
        {"a bare number", "mapObjListString", bareNumber, "localX", "3200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = MapText();
        text[c.list] = ListText({c.row});
        ASSERT_EQ(Load("201", text.dump()), Outcome::LOADED);
        EXPECT_EQ(SavedRows(c.list)[0][c.key], c.written);
    }
    // The marker reads its value: the flag drives the block's left piece.
    auto text = MapText();
    text["blockListString"] = ListText({leftOnCaps});
    ASSERT_EQ(Load("201", text.dump()), Outcome::LOADED);
    // Looks at the loaded block itself, as the saved text alone would not show that the flag
    // reached it.
    EXPECT_TRUE(Root().blockList[0]->leftOn);
}

TEST_F(MapFileTest, ABlockWithoutAValueLoadsAsTheStageWorldReadsIt) {
    auto without = BlockRow();
    without.erase("value");
    auto text = MapText();
    // The complete row comes second, so the test also shows that a missing value in one row does
    // not affect the next.
    text["blockListString"] = ListText({without, BlockRow()});
    ASSERT_EQ(Load("601", text.dump()), Outcome::LOADED);
    EXPECT_EQ(Root().blockList[0]->value, 0);
    ASSERT_TRUE(editor->SaveMap());
    // The file is parsed once for its object and again for the list inside the string. Here it is
    // read from disk, so this covers SaveMap and not only the text the editor holds.
    const auto rows = nlohmann::json::parse(nlohmann::json::parse(ReadMap("601"))["blockListString"].get<std::string>());
    EXPECT_EQ(rows[0]["value"], "0") << "a trap keeps the basic trap damage, not 1 percent";
    EXPECT_EQ(rows[1]["value"], "25");
    // The same file goes through the game's own reader, which must arrive at the same 0 as the
    // editor.
    const auto map = MapManager::GetMapDataByTextAsset("601", ReadMap("601"));
    EXPECT_EQ((*map->blockDataList)[0]->value, 0);
}

TEST_F(MapFileTest, AbsentKeysTakeTheirDefaults) {
    auto text = MapText();
    text.erase("tutorialPointListString");
    text.erase("mapObjListString");
    text.erase("mapType");
    text.erase("checkPointX");
    text.erase("endPointX");
    ASSERT_EQ(Load("201", text.dump()), Outcome::LOADED);
    EXPECT_TRUE(Root().tutorialPointList.empty());
    EXPECT_TRUE(Root().mapObjList.empty());
    EXPECT_EQ(Root().mapType, MapEditorMapRootObj::MapType::NONE);
    // Without a type the map counts as NONE, which has a check point marker. Without a position
    // that marker stands at 0, so 0 is written and not the 6000 that stands for a missing marker.
    ASSERT_TRUE(Root().checkPoint);
    EXPECT_FLOAT_EQ(Root().checkPoint->transform().localPosition().x, 0);
    EXPECT_FALSE(Root().endPoint);
    const auto saved = Saved();
    EXPECT_EQ(saved["checkPointX"], "0");
    EXPECT_EQ(saved["tutorialPointListString"], "[]");
    // The five erased keys are back, which makes up the same 11 keys that MapText gives.
    EXPECT_EQ(saved.size(), 11u) << "a save writes every key";
}

TEST_F(MapFileTest, GetEnumValueMatchesNamesExactly) {
    struct Case {
        const char* text;
        int block;
        int item;
        int map;
    };
    // -1 means that the enum has no such name. The same text can be known to one enum and not to
    // another: JUMP is 7 as an item and -1 as a block. Unlike the flags, names are neither trimmed
    // nor matched without regard to case, so Boss and WALL with a leading blank both fail.
    const Case cases[] = {
        {"NONE", 0, 0, 0},   {"BOSS", -1, -1, 3}, {"Boss", -1, -1, -1},      {"boss", -1, -1, -1},
        {"EXP", -1, 5, -1},  {"SP", -1, -1, -1},  {"WINDFIELD", -1, -1, -1}, {"CLEARBLOCK", 7, -1, -1},
        {"JUMP", -1, 7, -1}, {"", -1, -1, -1},    {" WALL", -1, -1, -1},     {"WALL", 1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MapEditor::GetEnumValue<BlockData::BlockType>(c.text), c.block);
        EXPECT_EQ(MapEditor::GetEnumValue<MapEditorItemObj::ItemType>(c.text), c.item);
        EXPECT_EQ(MapEditor::GetEnumValue<MapEditorMapRootObj::MapType>(c.text), c.map);
    }
}

TEST_F(MapFileTest, KindNamesTheEditorLacksAreWrittenBackUnchanged) {
    auto sp = ItemRow();
    sp["itemType"] = "SP";
    auto wind = ItemRow();
    wind["itemType"] = "WINDFIELD";
    auto spike = BlockRow();
    spike["blockType"] = "SPIKE";
    // Boss differs from the known BOSS only in its case, which is enough to make it an unknown
    // type.
    auto text = MapText("Boss");
    text["itemListString"] = ListText({sp, wind, ItemRow()});
    text["blockListString"] = ListText({spike});
    ASSERT_EQ(Load("201", text.dump()), Outcome::LOADED);
    // The enum value is -1 for every unknown name and could not tell SP from WINDFIELD. Getting
    // both names back therefore depends on the original text being kept beside it.
    EXPECT_EQ(static_cast<int>(Root().itemList[0]->itemType), -1);
    EXPECT_FALSE(Root().checkPoint) << "a map type the editor lacks gets no marker";
    const auto saved = Saved();
    EXPECT_EQ(saved["mapType"], "Boss");
    const auto items = SavedRows("itemListString");
    EXPECT_EQ(items[0]["itemType"], "SP");
    EXPECT_EQ(items[1]["itemType"], "WINDFIELD");
    EXPECT_EQ(items[2]["itemType"], "GOLD");
    EXPECT_EQ(SavedRows("blockListString")[0]["blockType"], "SPIKE");
}

TEST_F(MapFileTest, AMissingRequiredKeyEndsTheLoadThere) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        // Each one spoils a fresh, valid text.
        void (*spoil)(nlohmann::ordered_json& text);
        std::size_t blocksLeft;
        std::size_t enemiesLeft;
    };
    const Case cases[] = {
        {"no width", [](nlohmann::ordered_json& t) { t.erase("mapWidth"); }, 0, 0},
        {"no background", [](nlohmann::ordered_json& t) { t.erase("bgSpriteIndex"); }, 0, 0},
        {"a fraction as a whole number", [](nlohmann::ordered_json& t) { t["bgSpriteIndex"] = "1.5"; }, 0, 0},
        {"a block without its floor",
         [](nlohmann::ordered_json& t) {
             // The good row stands first, so one block is left: rows made before the failing one
             // are kept, and the load ends there.
             auto row = BlockRow();
             row.erase("floor");
             t["blockListString"] = ListText({BlockRow(), row});
         },
         1, 0},
        {"an enemy with a null local x",
         [](nlohmann::ordered_json& t) {
             // A null local x is an error, although a null scaleX in the same kind of row is
             // accepted. The one block left over shows that blocks are made before enemies.
             auto row = EnemyRow();
             row["localX"] = nullptr;
             t["blockListString"] = ListText({BlockRow()});
             t["enemyListString"] = ListText({row});
         },
         1, 0},
        {"an item without its floor, which the stage world does not read",
         [](nlohmann::ordered_json& t) {
             // An item's floor may be null but not absent: null reads as 0, a missing key ends the
             // load.
             auto row = ItemRow();
             row.erase("floor");
             t["itemListString"] = ListText({row});
         },
         0, 0},
        {"a list that is no array", [](nlohmann::ordered_json& t) { t["enemyListString"] = "{}"; }, 0, 0},
        {"a bad flag",
         [](nlohmann::ordered_json& t) {
             auto row = BlockRow();
             row["rightOn"] = "yes";
             t["blockListString"] = ListText({row});
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = MapText();
        c.spoil(text);
        // The log is emptied for each case, otherwise the error of an earlier case would satisfy
        // the check below.
        logs.clear();
        ASSERT_EQ(Load("201", text.dump()), Outcome::FAILED);
        EXPECT_TRUE(Logged(engine::LogType::ERROR, "LoadMap 201: "));
        // A failed load leaves its partial map open. The next pass can still load because Load
        // deletes the open map first.
        ASSERT_NE(editor->MapRoot(), nullptr) << "what was made stays open";
        EXPECT_EQ(Root().blockList.size(), c.blocksLeft);
        EXPECT_EQ(Root().enemyList.size(), c.enemiesLeft);
    }
    ASSERT_EQ(Load("201", "not json"), Outcome::FAILED);
}

TEST_F(MapFileTest, LoadAndSaveDoNothingWithoutTheirMapOrName) {
    logs.clear();
    EXPECT_FALSE(editor->SaveMap()) << "no map open";
    editor->mapName = "5";
    EXPECT_EQ(editor->LoadMap(), Outcome::NOTHING) << "no file";
    EXPECT_EQ(editor->MapRoot(), nullptr);
    ASSERT_EQ(Load("201", MapText().dump()), Outcome::LOADED);
    WriteMap("202", MapText("END").dump());
    // This file exists and its name is valid, so the open map is the only thing that can stop the
    // load. The type below is still NONE and not END, which shows that the file was not read in.
    editor->mapName = "202";
    EXPECT_EQ(editor->LoadMap(), Outcome::NOTHING) << "a map is open";
    EXPECT_EQ(Root().mapType, MapEditorMapRootObj::MapType::NONE);
    editor->mapName = "";
    EXPECT_FALSE(editor->SaveMap());
    // The empty part matches any error at all, so this covers every call since the log was
    // cleared.
    EXPECT_FALSE(Logged(engine::LogType::ERROR, "")) << "nothing is reported";
}

TEST_F(MapFileTest, NamesThatAreNotNumbersAreRefused) {
    WriteMap("201", MapText().dump());
    // A name is one to nine digits: the ten digits here are refused, and the nine further down
    // pass. Signs, dots, blanks and slashes are refused too; a name like ../1 would otherwise lead
    // out of the map folder.
    for (const char* name : {"12a", "../1", "1/2", "1234567890", "-1", "1.5", " 1"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(MapEditor::IsMapName(name));
        logs.clear();
        // The map created at the end of the pass before is still open. Left there, it would make
        // LoadMap return NOTHING for that reason and not because of the name.
        editor->DeleteMap();
        editor->mapName = name;
        EXPECT_EQ(editor->LoadMap(), Outcome::NOTHING);
        EXPECT_TRUE(Logged(engine::LogType::ERROR, "is not a map name"));
        // SaveMap also fails when no map is open, so one is created to leave the name as the only
        // cause.
        editor->CreateMap();
        EXPECT_FALSE(editor->SaveMap());
        EXPECT_TRUE(Logged(engine::LogType::ERROR, "SaveMap: "));
    }
    EXPECT_FALSE(MapEditor::IsMapName(""));
    EXPECT_TRUE(MapEditor::IsMapName("123456789"));
    // Only the one map file is there: nothing was written for a refused name.
    int files = 0;
    // Each entry adds 1 if it is a regular file and 0 if it is a folder, through all levels of the
    // test's folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(MapFileTest, ADeletedTutorialPointIsNotWritten) {
    auto first = TutorialRow();
    auto second = TutorialRow();
    second["index"] = "1";
    second["tutorialIndex"] = "7";
    auto text = MapText();
    text["tutorialPointListString"] = ListText({first, second});
    ASSERT_EQ(Load("100", text.dump()), Outcome::LOADED);
    EXPECT_TRUE(Logged(engine::LogType::LOG, "tutorialPointListJsonData Count : 2"));
    EXPECT_TRUE(Logged(engine::LogType::LOG, "tutorialPointListJsonData tutorialIndex : 7"));
    // The row holds 5000 and the log shows 5, so the message is written after the thousandths have
    // been converted.
    EXPECT_TRUE(Logged(engine::LogType::LOG, "tutorialPointListJsonData xPosition : 5"));
    // The first of two points is deleted, so the row that remains must be the one with 7. A save
    // that dropped the wrong row or the last one would show 4.
    Root().tutorialPointList[0]->DeletePoint();
    const auto points = SavedRows("tutorialPointListString");
    // An ASSERT, because the next line reads the first row and needs it to exist.
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]["tutorialIndex"], "7");
}

TEST_F(MapFileTest, WhatTheEditorWritesTheStageWorldReads) {
    auto text = MapText("BOSS");
    auto without = BlockRow();
    without.erase("value");
    // The block without a value comes second, so the checks on the first block read the complete
    // row.
    text["blockListString"] = ListText({BlockRow(), without});
    text["enemyListString"] = ListText({EnemyRow()});
    auto exp = ItemRow();
    exp["itemType"] = "EXP";
    text["itemListString"] = ListText({exp});
    text["tutorialPointListString"] = ListText({TutorialRow()});
    text["mapObjListString"] = ListText({DecoRow()});
    ASSERT_EQ(Load("250", text.dump()), Outcome::LOADED);
    ASSERT_TRUE(editor->SaveMap());
    // The saved file crosses over to the game's reader here. Thousandths come back as units, such
    // as 40000 as 40, and -4200 as -4.2.
    const auto map = MapManager::GetMapDataByTextAsset("250", ReadMap("250"));
    EXPECT_EQ(map->mapType, MapData::MapType::BOSS);
    EXPECT_FLOAT_EQ(map->mapWidth, 40);
    EXPECT_FLOAT_EQ(map->checkPointX, 8);
    EXPECT_FLOAT_EQ(map->endPointX, 24);
    ASSERT_EQ(map->blockDataList->size(), 2u);
    EXPECT_EQ((*map->blockDataList)[0]->blockType, BlockData::BlockType::TRAP);
    EXPECT_EQ((*map->blockDataList)[0]->value, 25);
    EXPECT_FLOAT_EQ((*map->blockDataList)[0]->localY, -4.2f);
    // The editor carries the uid as one text, and the stage world splits it at the slash into two.
    EXPECT_EQ((*map->enemyInfoList)[0]->uids, (std::vector<std::string>{"101", "103"}));
    EXPECT_FLOAT_EQ((*map->enemyInfoList)[0]->scaleX, 1.5f);
    EXPECT_FLOAT_EQ((*map->enemyInfoList)[0]->scaleY, 1) << "a scale of 0 reads 1 there";
    // EXP is 5 in the editor and 8 in the stage world: the name carries it.
    EXPECT_EQ((*map->itemDataList)[0]->itemType, StageItemData::ItemType::EXP);
    EXPECT_EQ((*map->tutorialPointDataList)[0]->tutorialIndex, 4);
    EXPECT_EQ((*map->mapDecoObjDataList)[0]->index, 1);
}

}  // namespace
