#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

class MapEditor;

// The editor's headless controls: one command a line, each a command of the editor with
// key=value fields, and what the open map holds, as JSON lines.
//
//   map width= height= type= bg=        create the map (when none is open) and set its size and kind
//   block|enemy|item|tutorial|deco ...  place a new object at the remembered cell, then set its fields
//   checkpoint x= / endpoint x=         the marker at that cell
//   move KIND I x= floor=               to a cell
//   place KIND I localX= localY=        to a local position
//   set KIND I field=...                then the object's SetBlock or SetSize
//   remove KIND I, save, close
class MapEditorScript {
public:
    struct Result {
        bool ok = true;
        // Why the command was refused or failed.
        std::string why;
    };

    explicit MapEditorScript(MapEditor& editor) : editor(editor) {}

    // Runs one line. A blank line or one starting with "#" is no command (ok, nothing done).
    Result Run(std::string_view line);
    static bool IsCommand(std::string_view line);

    // A "placed" line per object of the open map: the map root, the markers and each list in order.
    std::vector<nlohmann::json> Placed() const;

private:
    MapEditor& editor;
};
