// A map file opened in the map editor. A file either loads or stops at an error with the map root
// open; what a loaded map saves always has every key as a text, loads in the editor again and
// reads in the stage world's map library.
#include "engine/Application.h"
#include "engine/Files.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/MapEditorRoundTrip.h"
#include "tools/mapeditor/MapEditor.h"
#include "tools/mapeditor/MapEditorScene.h"

#include <nlohmann/json.hpp>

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
    editor->mapName = "301";
    fuzz::WriteFile(editor->MapFilePath(), fuzz::Text(data, size));
    const MapEditor::LoadOutcome outcome = editor->LoadMap();
    FUZZ_CHECK(outcome != MapEditor::LoadOutcome::NOTHING, "a file that exists was not opened");
    FUZZ_CHECK(editor->MapRoot() != nullptr, "the load left no map root");
    if (outcome == MapEditor::LoadOutcome::FAILED) {
        FUZZ_CHECK(fuzz::Logs::Count(engine::LogType::ERROR) >= 1, "a failed load was not logged");
        return 0;
    }
    FUZZ_CHECK(fuzz::Logs::Count(engine::LogType::ERROR) == 0, "a load that read logged an error:\n{}", fuzz::Logs::Dump());
    const std::string saved = editor->SaveText().value_or("");
    const auto root = nlohmann::json::parse(saved, nullptr, false);
    FUZZ_CHECK(root.is_object() && root.size() == 11, "a save lacks keys: {}", saved);
    for (const auto& [key, value] : root.items()) FUZZ_CHECK(value.is_string(), "{} is no text", key);
    fuzz::CheckSaveRoundTrips(*editor, saved);
    return 0;
}
