// The map editor's costs. Goal: a map of 300 objects loaded into the editor and saved again within
// 1 ms of CPU time (the file's replacement waits on the disk, which is the disk's time).
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tools/mapeditor/MapEditor.h"
#include "tools/mapeditor/MapEditorScene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Map files hold their numbers as text in whole thousandths, the same form as the fixed literals
// below: the 300-cell width is "300000".
std::string Th(float value) { return std::to_string(MapEditor::ToThousandths(value)); }

// 150 blocks, 80 enemies, 50 items, 10 tutorial points and 10 decorations along a 300-cell map.
std::string MapOf300Objects() {
    // The ordered variant keeps each object's keys in the order written here; the plain json type
    // would sort them by name.
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    nlohmann::ordered_json decos = nlohmann::ordered_json::array();
    for (int i = 0; i < 150; ++i) {
        // Blocks stand two cells apart, from 0 to 298, so the last still lies inside the 300-cell
        // width. Every fifth is a trap: 30 traps and 120 walls.
        const float x = static_cast<float>(i * 2);
        blocks.push_back({{"blockType", i % 5 == 0 ? "TRAP" : "WALL"}, {"leftOn", "True"}, {"rightOn", "False"},
                          {"width", "2000"}, {"height", "1000"}, {"value", "0"}, {"floor", "2000"},
                          {"xPosition", Th(x)}, {"spriteIndex", "1"}, {"localX", Th(x * 0.8f)}, {"localY", "-4200"}});
    }
    for (int i = 0; i < 80; ++i) {
        // Enemies run from 0.5 to 237.5, the half cell giving positions that are not whole
        // numbers. Here, as in the other lists, localX is 0.8 of xPosition.
        const float x = static_cast<float>(i * 3) + 0.5f;
        enemies.push_back({{"uid", "101/103"}, {"floor", "3000"}, {"xPosition", Th(x)}, {"scaleX", "0"},
                           {"scaleY", "1500"}, {"localX", Th(x * 0.8f)}, {"localY", "-3400"}});
    }
    for (int i = 0; i < 50; ++i) {
        const float x = static_cast<float>(i * 5) + 0.25f;
        items.push_back({{"index", "1"}, {"itemType", "GOLD"}, {"value", "3"}, {"floor", "5000"},
                         {"xPosition", Th(x)}, {"localX", Th(x * 0.8f)}, {"localY", "-1800"}});
    }
    for (int i = 0; i < 10; ++i) {
        // One pass fills two lists: points at 0, 30, up to 270, and a decoration one cell to the
        // right of each.
        const float x = static_cast<float>(i * 30);
        points.push_back({{"index", std::to_string(i)}, {"tutorialIndex", std::to_string(i)}, {"floor", "1000"},
                          {"xPosition", Th(x)}, {"localX", Th(x * 0.8f)}, {"localY", "0"}});
        decos.push_back({{"index", "1"}, {"floor", "3000"}, {"xPosition", Th(x + 1)}, {"localX", Th((x + 1) * 0.8f)},
                         {"localY", "-3400"}});
    }
    // Each list goes in as dumped text, not as a nested array, so a reader has to parse the outer
    // document and then each list string again.
    return nlohmann::ordered_json{{"mapWidth", "300000"},
                                  {"mapHeight", "13500"},
                                  {"mapType", "BOSS"},
                                  {"bgSpriteIndex", "0"},
                                  {"blockListString", blocks.dump()},
                                  {"enemyListString", enemies.dump()},
                                  {"itemListString", items.dump()},
                                  {"tutorialPointListString", points.dump()},
                                  {"mapObjListString", decos.dump()},
                                  {"checkPointX", "8000"},
                                  {"endPointX", "236000"}}
        .dump(2);
}

void BM_LoadAndSave300ObjectMap(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    // mkdtemp overwrites the six X's in place, so the string must be writable, and the folder path
    // is taken from it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "runslash-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    engine::Files::SetDataFolder(folder);
    {
        // The inner scope destroys the application before the data folder is reset and removed
        // below.
        engine::Application app;
        MapEditor* editor = BuildMapEditorScene();
        editor->mapName = "301";
        std::filesystem::create_directories(editor->MapFilePath().parent_path());
        // The temporary stream closes at the end of this statement, so the whole map is on disk
        // before the first load.
        std::ofstream(editor->MapFilePath()) << MapOf300Objects();
        for (auto _ : state) {
            const MapEditor::LoadOutcome loaded = editor->LoadMap();
            const bool saved = editor->SaveMap();
            editor->DeleteMap();
            // The closed map's memory goes at the end of the frame, as between the editor's steps.
            app.Frame();
            // SkipWithError does not leave the loop by itself, hence the break; the cleanup after
            // the loop still runs.
            if (loaded != MapEditor::LoadOutcome::LOADED || !saved) {
                state.SkipWithError("the map did not load and save");
                break;
            }
        }
        // The sum of the generated lists, 150 + 80 + 50 + 10 + 10, not a count taken from the
        // editor.
        state.counters["objects"] = 300;
    }
    engine::Files::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadAndSave300ObjectMap)->Unit(benchmark::kMillisecond);

}  // namespace
