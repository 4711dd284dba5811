#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The app's writable data folder: the save file, the settings store and the back end's database
// live here. Names are relative to the folder; a name that could leave it is refused, since
// names are built from outside data such as a player id.
//
// Writes replace a file whole or not at all: the text goes to a temporary file in the same
// folder, is flushed to the disk, and is then renamed over the old file. A failed or interrupted
// write leaves the old file as it was.
class Files {
public:
    // The driver's --data-dir; an empty path goes back to the default.
    static void SetDataFolder(std::filesystem::path folder);
    // The folder set, else $XDG_DATA_HOME/runslash, else ~/.local/share/runslash.
    static std::filesystem::path DataFolder();
    static std::filesystem::path DefaultDataFolder();

    // A relative name of one or more parts joined by "/", none of them "." or "..", no empty
    // part, no NUL and no backslash.
    static bool IsSafeName(std::string_view name);
    // The full path of a safe name; nothing for an unsafe one.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);

    static bool Exists(std::string_view name);
    // Nothing when the file is missing, unreadable or the name unsafe (the last two are logged).
    static std::optional<std::string> ReadText(std::string_view name);
    // Creates the folders on the way. Answers false, and logs why, when the file was not replaced.
    static bool WriteText(std::string_view name, std::string_view text);
    // Answers whether the file is gone (a missing file counts as deleted).
    static bool Delete(std::string_view name);
    // Renames a damaged file out of the way of the next write, to NAME.damaged, then
    // NAME.damaged-2 and so on, so that no earlier one is replaced. Answers the name it now has;
    // nothing when there was nothing by that name or it could not be moved (logged).
    static std::optional<std::string> MoveAside(std::string_view name);

    // The same atomic replacement for any path, for files kept outside the data folder.
    static bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

    // Called in each replacement once the new text is on the disk, just before the rename: where
    // the driver's crash points stop a play. None by default.
    static void SetBeforeReplace(void (*hook)());
    // Removes the temporary files of writes that a killed process left in the data folder. Only
    // for the data folder's one holder: another writer's files would go too.
    static void RemoveLeftTemporaries();
};

}  // namespace engine
