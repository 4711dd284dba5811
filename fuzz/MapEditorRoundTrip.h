#pragma once
#include "fuzz/FuzzSupport.h"
#include "run/MapManager.h"
#include "tools/mapeditor/MapEditor.h"

#include <exception>
#include <string>

namespace fuzz {

// What the editor saves reads in the stage world's map library, and the editor loads its own
// save again; the map is closed after.
inline void CheckSaveRoundTrips(MapEditor& editor, const std::string& saved) {
    try {
        MapManager::GetMapDataByTextAsset(editor.mapName, saved);
    } catch (const std::exception& e) {
        Fail(fmt::format("the stage world does not read what the editor saved ({}): {}", e.what(), saved));
    }
    FUZZ_CHECK(editor.SaveMap(), "the save was not written");
    editor.DeleteMap();
    FUZZ_CHECK(editor.LoadMap() == MapEditor::LoadOutcome::LOADED, "the editor does not load what it saved:\n{}",
               Logs::Dump());
    editor.DeleteMap();
}

}  // namespace fuzz
