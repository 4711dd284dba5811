/*
 * Decides whether a data folder can be played, giving a refusal text or nothing. The kept device
 * id and the presence of a save file are weighed first. The database file is examined only when
 * the id is kept, in the order missing, empty, read-only, so the first problem found is the one
 * reported.
 */
#include "app/AccountFolder.h"

#include "online/LoginManager.h"

#include <unistd.h>

#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabase = "backend.db";

// A local save is written once an account has signed in.
bool HoldsSave(const fs::path& folder) {
    std::error_code error;
    // The error_code overloads report a failed listing without throwing; it ends the loop and
    // counts as no save.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("Data_") && name.ends_with(".bin")) return true;
    }
    return false;
}

bool Empty(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // A missing file sets the error, so it does not count as empty.
    return !error && size == 0;
}

bool ReadOnly(const fs::path& file) {
    std::error_code error;
    const fs::perms perms = fs::status(file, error).permissions();
    if (error) return false;
    // The mark is honoured even where the system would let this user write.
    const bool marked = (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
    // Mode 0444 has no write bit and is marked, even for root, whom access() would let write.
    return marked || ::access(file.c_str(), W_OK) != 0;
}

}  // namespace

std::optional<std::string> AccountFolderRefusal(const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder, error)) return std::nullopt;
    const bool idKept = LoginManager::DeviceIdKept();
    const bool saved = HoldsSave(folder);
    const fs::path database = folder / kDatabase;
    // Appending an empty path adds the trailing separator: "save" becomes "save/", ready for a
    // file name.
    const std::string base = (folder / "").string();
    if (!idKept && saved) {
        return base + "device-id and " + base +
               "device-id.copy are missing or damaged, and this folder holds an account: put device-id back from "
               "a backup, or play a new account on another --data-dir";
    }
    // With neither id nor save there is no account to lose, so the database does not matter.
    if (!idKept && !saved) return std::nullopt;
    const bool databaseLost = !fs::exists(database, error);
    // Opening the database writes its header at once, so no play leaves it empty.
    const bool databaseEmpty = !databaseLost && Empty(database);
    if (databaseLost || databaseEmpty) {
        return database.string() + (databaseLost ? " is missing" : " is empty") +
               ", and this folder holds an account: put backend.db back from a backup, or play a new account on "
               "another --data-dir";
    }
    if (ReadOnly(database)) {
        return database.string() + " is read-only: make it writable (chmod u+w " + database.string() +
               ") and play again";
    }
    return std::nullopt;
}
