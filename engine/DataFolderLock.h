#pragma once
#include <filesystem>
#include <string>

namespace engine {

// One process per data folder: an advisory lock on a file in the folder, held while this object
// lives and let go by the system whenever the process ends, a kill included, so a lock is never
// left behind. Take it before anything in the folder is read or written.
class DataFolderLock {
public:
    enum class Outcome { HELD, IN_USE, CANNOT_OPEN };

    // Creates the folder when it is missing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return result; }
    // Why the folder could not be opened, for CANNOT_OPEN.
    const std::string& error() const { return why; }

    static constexpr const char* kFileName = "runslash.lock";

private:
    int fd = -1;
    Outcome result = Outcome::CANNOT_OPEN;
    std::string why;
};

}  // namespace engine
