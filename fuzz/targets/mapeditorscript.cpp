// The map editor's script commands, one a line, on a small open map. A command is done or refused
// with a reason; whatever the commands made, a save of the map loads in the editor again and reads
// in the stage world's map library.
#include "engine/Application.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/MapEditorRoundTrip.h"
#include "tools/mapeditor/MapEditor.h"
#include "tools/mapeditor/MapEditorScene.h"
#include "tools/mapeditor/MapEditorScript.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace {

MapEditor* editor = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    new engine::Application();
    editor = BuildMapEditorScene();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Logs::Clear();
    editor->DeleteMap();
    editor->mapName = "960";
    MapEditorScript script(*editor);
    FUZZ_CHECK(script.Run("map width=10 height=5 type=BOSS").ok, "the starting map was refused");
    std::istringstream lines{std::string(fuzz::Text(data, size))};
    for (std::string line; std::getline(lines, line);) {
        const MapEditorScript::Result result = script.Run(line);
        FUZZ_CHECK(result.ok || !result.why.empty(), "\"{}\" was refused without a reason", line);
    }
    if (editor->MapRoot() == nullptr) return 0;
    script.Placed();
    const std::string saved = editor->SaveText().value_or("");
    fuzz::CheckSaveRoundTrips(*editor, saved);
    return 0;
}
