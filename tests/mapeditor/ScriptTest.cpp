// The editor's command lines: its script commands and the mapeditor program as a person runs it.
#include "EditorFixture.h"

#include "run/BlockData.h"
#include "run/MapData.h"
#include "run/MapDecoObjData.h"
#include "run/MapManager.h"
#include "run/StageItemData.h"
#include "run/TutorialPointData.h"
#include "tools/mapeditor/MapEditorBlockObj.h"
#include "tools/mapeditor/MapEditorEnemyObj.h"
#include "tools/mapeditor/MapEditorItemObj.h"
#include "tools/mapeditor/MapEditorScript.h"

#include <sys/wait.h>

#include <cstdio>

namespace {

using editortest::EditorFixture;

// A small BOSS map, placed as a person would lay it out.
const std::vector<std::string> kBossMap = {
    "# a small boss map",
    "map width=30 height=13.5 type=BOSS bg=1",
    "checkpoint x=10",
    "endpoint x=30",
    "block blockType=NONE width=30 height=2 x=0 floor=2",
    "block blockType=TRAP width=2 x=12 floor=3 value=40",
    "enemy uid=101/103 x=20 floor=3 scaleY=2",
    "item itemType=EXP value=5 x=8 floor=5",
    "tutorial tutorialIndex=3 x=4",
    "deco index=1 x=6 floor=3",
    "move enemy 0 x=22 floor=3",
    "place item 0 localX=6.5 localY=-1",
    "set block 1 width=3 leftOn=False",
    "save",
};

// The tests come at the commands from two sides: in this process through Run, where the editor's
// objects can be examined, and through the mapeditor program, where only exit codes, printed lines
// and files can be seen.
class ScriptTest : public EditorFixture {
protected:
    // Each line gets a MapEditorScript of its own, so nothing carries over in the script object.
    // What one line leaves for the next is in the editor.
    MapEditorScript::Result Run(const std::string& line) { return MapEditorScript(*editor).Run(line); }
};

// Plays the whole script and checks the saved file through the stage world's own reader. The last
// commands change objects placed earlier, so the file must hold the later values.
TEST_F(ScriptTest, AScriptBuildsABossMapThatTheStageWorldReads) {
    // The name has to be set before the first line runs, as the map command opens the map under it
    // and save writes to it.
    editor->mapName = "950";
    for (const std::string& line : kBossMap) {
        SCOPED_TRACE(line);
        const auto result = Run(line);
        ASSERT_TRUE(result.ok) << result.why;
    }
    const auto map = MapManager::GetMapDataByTextAsset("950", ReadMap("950"));
    EXPECT_EQ(map->mapType, MapData::MapType::BOSS);
    EXPECT_FLOAT_EQ(map->mapWidth, 30);
    EXPECT_FLOAT_EQ(map->mapHeight, 13.5f);
    EXPECT_EQ(map->bgSpriteIndex, 1);
    // The script gives cells and the file holds local units: 10 * 0.8 = 8 here, and 30 * 0.8 = 24
    // for the end point.
    EXPECT_FLOAT_EQ(map->checkPointX, 8);
    EXPECT_FLOAT_EQ(map->endPointX, 24);
    ASSERT_EQ(map->blockDataList->size(), 2u);
    // Indexes count from 0 within a kind, so block 1 is the TRAP from the second block line, the
    // same one that "set block 1" widened from 2 to 3.
    const BlockData& trap = *(*map->blockDataList)[1];
    EXPECT_EQ(trap.blockType, BlockData::BlockType::TRAP);
    EXPECT_EQ(trap.value, 40);
    EXPECT_FLOAT_EQ(trap.width, 3);
    EXPECT_FALSE(trap.leftOn);
    EXPECT_NEAR(trap.localX, 9.6f, 0.001f);
    EXPECT_NEAR(trap.localY, -3.4f, 0.001f);
    ASSERT_EQ(map->enemyInfoList->size(), 1u);
    EXPECT_EQ((*map->enemyInfoList)[0]->uids, (std::vector<std::string>{"101", "103"}));
    // The enemy was placed at x=20 and then moved to 22, and 22 * 0.8 = 17.6; without the move it
    // would be 16.
    EXPECT_NEAR((*map->enemyInfoList)[0]->localX, 17.6f, 0.001f);
    EXPECT_FLOAT_EQ((*map->enemyInfoList)[0]->scaleY, 2);
    ASSERT_EQ(map->itemDataList->size(), 1u);
    EXPECT_EQ((*map->itemDataList)[0]->itemType, StageItemData::ItemType::EXP);
    // The place command sets the local position directly, without the cell factor, and replaces
    // the one that came from x=8, floor=5.
    EXPECT_FLOAT_EQ((*map->itemDataList)[0]->localX, 6.5f);
    EXPECT_FLOAT_EQ((*map->itemDataList)[0]->localY, -1);
    ASSERT_EQ(map->tutorialPointDataList->size(), 1u);
    EXPECT_EQ((*map->tutorialPointDataList)[0]->tutorialIndex, 3);
    EXPECT_NEAR((*map->tutorialPointDataList)[0]->localX, 3.2f, 0.001f);
    ASSERT_EQ(map->mapDecoObjDataList->size(), 1u);
    EXPECT_EQ((*map->mapDecoObjDataList)[0]->index, 1);

    // The enemy's sprite grew with its scale.
    EXPECT_FLOAT_EQ(Root().enemyList[0]->spriteObj->transform().localScale().y, 2);
    EXPECT_TRUE(Run("close").ok);
    EXPECT_EQ(editor->MapRoot(), nullptr);
}

// A command applies completely or not at all. After all the refusals the map must still be the one
// that the two accepted lines made.
TEST_F(ScriptTest, RefusedCommandsSayWhyAndLeaveTheMapAsItWas) {
    EXPECT_EQ(Run("block").why, "no map is open");
    EXPECT_EQ(Run("save").why, "no map is open");
    editor->mapName = "951";
    ASSERT_TRUE(Run("map width=20 height=10 type=NONE").ok);
    ASSERT_TRUE(Run("block width=4").ok);
    struct Case {
        const char* line;
        const char* why;
    };
    // "width=5 height=tall" has a good field ahead of the bad one, so the fields must be checked
    // before any is set. 1e40 is beyond what a float can hold, while 9999999 fits a float but is
    // 9,999,999,000 in thousandths, more than a 32-bit integer holds. The x field is accepted when
    // a block is created or moved, but not by set.
    const Case cases[] = {
        {"set block 5 width=2", "there is no block 5"},
        {"set block x width=2", "there is no block x"},
        {"set block 0 width=5 height=tall", "height=tall is not a number"},
        {"set block 0 blockType=Wall", "blockType=Wall is not a member name"},
        {"set block 0 leftOn=yes", "leftOn=yes is not True or False"},
        {"set block 0 uid=101", "a block has no field uid"},
        {"set block 0 x=3", "a block has no field x"},
        {"move block 0 x=1e40", "x=1e40 is not a number"},
        {"move block 0 x=9999999", "x=9999999 is not a number whose thousandths fit"},
        {"place block 0 floor=2", "the command takes no field floor"},
        {"map type=Boss", "type=Boss is not a map type"},
        {"map width=0", "width=0 is not a number above 0"},
        {"remove block 0 now=1", "remove takes a kind and an index only"},
        {"remove wall 0", "no kind wall"},
        {"move block", "move takes a kind and an index"},
        {"block width=2 width=3", "width is given twice"},
        {"block width", "width is not key=value"},
        {"block width=zz", "width=zz is not a number"},
        {"checkpoint", "the marker takes one field, x"},
        {"enemy uid=\xff", "is not UTF-8 text"},
        {"jump", "no command jump"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = Run(c.line);
        EXPECT_FALSE(result.ok);
        // Looks for the text anywhere in the reason, so the message may say more around it.
        EXPECT_NE(result.why.find(c.why), std::string::npos) << result.why;
    }
    ASSERT_EQ(Root().blockList.size(), 1u) << "a refused new block is taken away again";
    EXPECT_FLOAT_EQ(Root().blockList[0]->width, 4) << "no field of a refused command is set";
    EXPECT_EQ(Root().mapType, MapEditorMapRootObj::MapType::NONE);
    // Blank lines and remarks succeed without doing anything, so a script file may contain them
    // freely.
    EXPECT_TRUE(Run("   ").ok);
    EXPECT_TRUE(Run("# a remark").ok);
}

// Placed lists the map first, then its markers, then the objects kind by kind. The order is fixed,
// which is why the checks below can pick lines by number.
TEST_F(ScriptTest, PlacedLinesNameEveryObjectOfTheMap) {
    editor->mapName = "952";
    for (const std::string& line : kBossMap) ASSERT_TRUE(Run(line).ok) << line;
    const auto lines = MapEditorScript(*editor).Placed();
    std::vector<std::string> kinds;
    for (const auto& line : lines) {
        EXPECT_EQ(line["event"], "placed");
        kinds.push_back(line["kind"]);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"map", "checkPoint", "endPoint", "block", "block", "enemy", "item",
                                               "tutorial", "deco"}));
    EXPECT_EQ(lines[0]["fields"]["mapType"], "BOSS");
    EXPECT_EQ(lines[4]["index"], 1);
    EXPECT_EQ(lines[4]["cell"], (nlohmann::json{{"x", 12.0}, {"floor", 3.0}}));
    EXPECT_EQ(lines[4]["fields"]["blockType"], "TRAP");
    EXPECT_EQ(lines[4]["fields"]["value"], 40);
    EXPECT_EQ(lines[6]["local"], (nlohmann::json{{"x", 6.5}, {"y", -1.0}}));
    EXPECT_EQ(lines[2]["local"]["x"], 24.0);
}

// The program, as a person runs it, on a folder of its own.
struct Program {
    // Remains -1 if the command could not be started, and is also -1 if it was ended by a signal,
    // so it cannot be mistaken for a real exit code.
    int exitCode = -1;
    std::vector<nlohmann::json> lines;

    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines) {
            // value() gives an empty string for an object without an "event" key, so such a line
            // is skipped and does not throw.
            if (line.value("event", "") == event) found.push_back(line);
        }
        return found;
    }
};

// The arguments pass through a shell, which splits them at spaces and strips quotes. Error output
// is thrown away, so that the text read here is what the program prints on standard output.
Program RunProgram(const std::string& args) {
    Program run;
    const std::string command = std::string(RUNSLASH_MAPEDITOR) + " " + args + " 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) return run;
    std::string text;
    char buffer[4096];
    // Reads to the end of the output before pclose, so the program is never left writing into a
    // closed pipe. The buffer has no terminating zero, so the count n goes along with it.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    const int status = ::pclose(out);
    // The status from pclose is a wait status, not the exit code; WEXITSTATUS has a meaning only
    // if the program ended normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    // Every printed line must be a JSON value of its own. Anything else makes parse throw, and the
    // test fails.
    for (std::string line; std::getline(lines, line);) run.lines.push_back(nlohmann::json::parse(line));
    return run;
}

// Three runs on one map: an edit that builds and saves it, a show that must agree with the saved
// file, and an edit that is refused halfway.
TEST_F(ScriptTest, TheProgramEditsAndShowsAMap) {
    const std::string root = "--root " + folder.string();
    const auto script = folder / "boss.txt";
    {
        // The inner block closes the file, so the whole script is on disk before the program opens
        // it.
        std::ofstream file(script);
        for (const std::string& line : kBossMap) file << line << "\n";
    }
    const Program edit = RunProgram("edit 953 --script " + script.string() + " " + root);
    EXPECT_EQ(edit.exitCode, 0);
    const auto commands = edit.Events("command");
    ASSERT_EQ(commands.size(), kBossMap.size() - 1) << "a remark is no command";
    // The remark in kBossMap[0] gives no event, so the events run one behind the list.
    EXPECT_EQ(commands[0]["line"], kBossMap[1]);
    for (const auto& line : commands) EXPECT_TRUE(line["ok"]) << line.dump();
    EXPECT_EQ(MapManager::GetMapDataByTextAsset("953", ReadMap("953"))->mapType, MapData::MapType::BOSS);

    const Program show = RunProgram("show 953 " + root);
    EXPECT_EQ(show.exitCode, 0);
    // One map line, two markers, two blocks, and one each of enemy, item, tutorial and deco.
    EXPECT_EQ(show.Events("placed").size(), 9u);
    ASSERT_EQ(show.Events("saveText").size(), 1u);
    EXPECT_EQ(show.Events("saveText")[0]["text"], ReadMap("953")) << "what a save would write is the file";

    // The first refused command ends the edit; what follows it does not run.
    {
        // Opening the file again empties it, so none of the first script is left.
        std::ofstream file(script);
        file << "set block 0 width=2\nset block 9 width=2\nsave\n";
    }
    const Program refused = RunProgram("edit 953 --script " + script.string() + " " + root);
    EXPECT_EQ(refused.exitCode, 1);
    // The refused command is reported too, with ok false; the save after it has no event because
    // it was never reached.
    ASSERT_EQ(refused.Events("command").size(), 2u);
    EXPECT_FALSE(refused.Events("command")[1]["ok"]);
    EXPECT_EQ(refused.Events("command")[1]["why"], "there is no block 9");
    // The first command did set the width to 2, but only in the program's memory. Without the
    // save, the file keeps the 30 from the first edit.
    EXPECT_FLOAT_EQ(MapManager::GetMapDataByTextAsset("953", ReadMap("953"))->blockDataList->at(0)->width, 30);

    // A name that is no map number exits with 2, apart from the 1 for a command or a load that
    // fails. Two of the names contain a path separator, and the quotes in the last reach the
    // program as an empty argument.
    for (const char* name : {"12a", "../1", "1/2", "''"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RunProgram(std::string("show ") + name + " " + root).exitCode, 2);
    }
    EXPECT_EQ(RunProgram("show 954 " + root).exitCode, 1) << "no such map file";
}

// The program's form of the batch test: it works on copies under the test's folder, so the sample
// maps in the source tree stay unchanged.
TEST_F(ScriptTest, TheProgramResavesACopyOfTheSampleMaps) {
    const auto sources = std::filesystem::path(RUNSLASH_SOURCE_DIR) / "Resources" / "Maps";
    std::filesystem::create_directories(MapPath("0").parent_path());
    for (const auto& entry : std::filesystem::directory_iterator(sources)) {
        std::filesystem::copy_file(entry.path(), MapPath(entry.path().stem().string()));
        // The added space makes a map that was not rewritten stand out, as a saved text ends with
        // a newline.
        std::ofstream(MapPath(entry.path().stem().string()), std::ios::app) << " ";
    }
    EXPECT_EQ(RunProgram("resave-all --root " + folder.string()).exitCode, 0);
    for (const auto& entry : std::filesystem::directory_iterator(sources)) {
        const std::string written = ReadMap(entry.path().stem().string());
        EXPECT_EQ(written.back(), '\n') << entry.path().stem();
    }
    // A sample map shown: its markers and objects, and the text it was just saved as.
    const Program show = RunProgram("show 101 --root " + folder.string());
    EXPECT_EQ(show.exitCode, 0);
    const auto placed = show.Events("placed");
    // BOSS has both markers, so the six lines are the map, two markers and three objects, with the
    // first block at position 3.
    ASSERT_EQ(placed.size(), 6u);
    EXPECT_EQ(placed[0]["fields"]["mapType"], "BOSS");
    EXPECT_EQ(placed[1]["kind"], "checkPoint");
    EXPECT_EQ(placed[1]["local"]["x"], 8.0);
    EXPECT_EQ(placed[3]["kind"], "block");
    EXPECT_EQ(placed[5]["kind"], "deco");
    ASSERT_EQ(show.Events("saveText").size(), 1u);
    EXPECT_EQ(show.Events("saveText")[0]["text"], ReadMap("101"));
}

}  // namespace
