/*
 * Gives each test a running editor scene, a temporary data folder of its own and a record of what
 * was logged. A test usually builds a map text from MapText and the row functions, passes it
 * through Load, and looks at the result in the open map, in the editor's text through Saved and
 * SavedRows, or on disk through ReadMap. Folders, resource root and log handler are set before the
 * application is made, and TearDown ends the application before it takes them away. Lists sit in a
 * map file as JSON text inside a string, which ListText packs and SavedRows unpacks.
 */
#pragma once
// The map editor on its own scene over the sample pack's content, editing the map files of a
// fresh folder.
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "tools/mapeditor/MapEditor.h"
#include "tools/mapeditor/MapEditorMapRootObj.h"
#include "tools/mapeditor/MapEditorScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace editortest {

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X letters in place, so the string must be writable and holds the
        // real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "runslash-mapeditor-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::Files::SetDataFolder(folder);
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        // The views are only sure to last for the call, so the message is copied. The handler
        // keeps a pointer to this fixture and has to be removed before the fixture goes.
        logHandler = engine::Log::AddHandler([this](std::string_view m, std::string_view, engine::LogType t) {
            logs.push_back({t, std::string(m)});
        });
        app = std::make_unique<engine::Application>();
        // The scene's builder sets editor, so it is null until the scene has been built. One frame
        // runs before the pointer is checked.
        engine::SceneManager::Register(kMapEditorScene, [this] { editor = BuildMapEditorScene(); });
        engine::SceneManager::LoadScene(kMapEditorScene);
        app->Frame();
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override {
        // The application goes first, while the handler and the folder are still in place for
        // whatever it does on its way out. From here on editor must not be used.
        app.reset();
        engine::Log::RemoveHandler(logHandler);
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        engine::Files::SetDataFolder({});
        // With an error code remove_all reports a failure there instead of throwing, so leftovers
        // do not fail a test.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path MapPath(const std::string& name) const { return folder / "Resources" / "Maps" / (name + ".json"); }
    void WriteMap(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(MapPath(name).parent_path());
        std::ofstream(MapPath(name), std::ios::binary) << text;
    }
    std::string ReadMap(const std::string& name) const {
        std::ifstream in(MapPath(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The file loaded as map name.
    MapEditor::LoadOutcome Load(const std::string& name, const std::string& text) {
        // The open map is deleted before the load because LoadMap does nothing while one is open.
        WriteMap(name, text);
        editor->DeleteMap();
        editor->mapName = name;
        return editor->LoadMap();
    }
    // The open map's file as JSON, and one of its lists.
    nlohmann::ordered_json Saved() const { return nlohmann::ordered_json::parse(editor->SaveText().value()); }
    // Two parses are needed: the first gives the file's object, the second the list held as text
    // under the key.
    nlohmann::ordered_json SavedRows(const char* key) const { return nlohmann::ordered_json::parse(Saved()[key].get<std::string>()); }
    // An empty part matches every message of the type, which lets a test ask whether anything of
    // that type was logged.
    bool Logged(engine::LogType type, const std::string& part) const {
        for (const auto& [t, m] : logs) {
            if (t == type && m.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Usable only while a map is open, as the pointer is not checked here.
    MapEditorMapRootObj& Root() const { return *editor->MapRoot(); }

    std::filesystem::path folder;
    std::unique_ptr<engine::Application> app;
    MapEditor* editor = nullptr;
    int logHandler = 0;
    std::vector<std::pair<engine::LogType, std::string>> logs;
};

// A map file's text: the root keys the writer gives, lists empty, then the changes asked for.
inline nlohmann::ordered_json MapText(const std::string& type = "NONE") {
    // Lengths are thousandths written as text: 40000 is a width of 40 and 8000 a check point at 8.
    // The ordered JSON type keeps the keys in this order, which the comparison of a whole saved
    // file relies on.
    return {{"mapWidth", "40000"},      {"mapHeight", "13500"},     {"mapType", type},
            {"bgSpriteIndex", "0"},     {"blockListString", "[]"},  {"enemyListString", "[]"},
            {"itemListString", "[]"},   {"tutorialPointListString", "[]"},
            {"mapObjListString", "[]"}, {"checkPointX", "8000"},    {"endPointX", "24000"}};
}

inline nlohmann::ordered_json BlockRow() {
    return {{"blockType", "TRAP"}, {"leftOn", "True"},    {"rightOn", "False"},    {"width", "2000"},
            {"height", "1000"},    {"value", "25"},       {"floor", "2000"},       {"xPosition", "3000"},
            {"spriteIndex", "2"},  {"localX", "2400"},    {"localY", "-4200"}};
}
// The uid names two enemies separated by a slash. The scaleY of 0 is deliberate: the editor keeps
// it, while the stage world reads it as 1.
inline nlohmann::ordered_json EnemyRow() {
    return {{"uid", "101/103"}, {"floor", "3000"},  {"xPosition", "6000"}, {"scaleX", "1500"},
            {"scaleY", "0"},    {"localX", "4800"}, {"localY", "-3400"}};
}
inline nlohmann::ordered_json ItemRow() {
    return {{"index", "1"},        {"itemType", "GOLD"}, {"value", "3"},       {"floor", "8000"},
            {"xPosition", "23000"}, {"localX", "18400"}, {"localY", "599"}};
}
inline nlohmann::ordered_json TutorialRow() {
    return {{"index", "0"}, {"tutorialIndex", "4"}, {"floor", "1000"}, {"xPosition", "5000"}, {"localX", "4000"}, {"localY", "0"}};
}
inline nlohmann::ordered_json DecoRow() {
    return {{"index", "1"}, {"floor", "3000"}, {"xPosition", "4000"}, {"localX", "3200"}, {"localY", "-3400"}};
}

inline std::string ListText(const std::vector<nlohmann::ordered_json>& rows) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& row : rows) list.push_back(row);
    return list.dump();
}

}  // namespace editortest
