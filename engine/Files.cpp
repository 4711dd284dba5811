/*
 * Reads, replaces, deletes and sets aside files in one data folder, addressed by relative names. A
 * name passes IsSafeName and is joined to DataFolder in PathOf before the disk is touched;
 * WriteFileAtomically takes a ready path and skips that check. Writes go to a temporary file
 * beside the target, which is then renamed over it, so a reader finds the old text or the new, not
 * a part. Failures are logged and come back as false or nothing. The folder setting sits behind a
 * mutex and is looked up afresh on each call, so changing it redirects later calls but moves no
 * files.
 */
#include "engine/Files.h"

#include "engine/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

struct DataFolderSetting {
    std::mutex mutex;
    std::filesystem::path folder;
};

// Built on first use, so it is ready even for a caller running during static initialisation.
DataFolderSetting& Setting() {
    static DataFolderSetting setting;
    return setting;
}

// Null means no hook. It is atomic because a write may load it while another thread sets it.
std::atomic<void (*)()> beforeReplace{nullptr};

constexpr std::string_view kTemporaryMark = ".tmp-";

std::string ErrnoText(int error) { return std::strerror(error); }

// Writes everything or reports the error number; write() may take less than asked.
int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            // Interrupted before any byte was written, so the same text is tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// So that the rename itself survives a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already happened, so a failure here is not reported.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    // Unique per process and write, so two writers never share a temporary file.
    static std::atomic<uint64_t> counter{0};
    auto name = path.filename().string();
    // The first write of "save.json" by process 4321 gives "save.json.tmp-4321-0".
    // RemoveLeftTemporaries matches this pattern, so the two must change together.
    name += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    // Kept in the target's own folder, because rename() cannot cross file systems.
    return path.parent_path() / name;
}

}  // namespace

void Files::SetDataFolder(std::filesystem::path folder) {
    auto& s = Setting();
    const std::lock_guard lock(s.mutex);
    s.folder = std::move(folder);
}

std::filesystem::path Files::DataFolder() {
    {
        auto& s = Setting();
        const std::lock_guard lock(s.mutex);
        // An empty folder means "not set". The copy is made while the lock is held.
        if (!s.folder.empty()) return s.folder;
    }
    return DefaultDataFolder();
}

std::filesystem::path Files::DefaultDataFolder() {
    // The base-directory convention ignores a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "runslash";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / "runslash";
    return std::filesystem::current_path() / "runslash-data";
}

bool Files::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" start becomes 2, equal to the
    // size, and the empty last part is refused.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // A NUL would cut the path short when it reaches the system as a C string.
        if (part.find('\0') != std::string_view::npos || part.find('\\') != std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Files::PathOf(std::string_view name) {
    if (!IsSafeName(name)) return std::nullopt;
    // Joining an absolute path would discard the data folder, which is why IsSafeName refuses a
    // leading slash.
    return DataFolder() / std::string(name);
}

bool Files::Exists(std::string_view name) {
    const auto path = PathOf(name);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> Files::ReadText(std::string_view name) {
    const auto path = PathOf(name);
    if (!path) {
        Log::Error("Files: refused the file name \"{}\"", name);
        return std::nullopt;
    }
    std::error_code ec;
    // An absent file is an ordinary answer and is not logged, unlike the failures below.
    if (!std::filesystem::exists(*path, ec)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    if (in && std::filesystem::is_regular_file(*path, ec)) text << in.rdbuf();
    // Tests the input stream, not `text`: copying an empty file sets failbit on `text` alone, and
    // must still give an empty string.
    if (!in || in.bad() || !std::filesystem::is_regular_file(*path, ec)) {
        Log::Error("Files: cannot read {}", path->string());
        return std::nullopt;
    }
    return text.str();
}

bool Files::WriteText(std::string_view name, std::string_view text) {
    const auto path = PathOf(name);
    if (!path) {
        Log::Error("Files: refused the file name \"{}\"", name);
        return false;
    }
    return WriteFileAtomically(*path, text);
}

bool Files::Delete(std::string_view name) {
    const auto path = PathOf(name);
    if (!path) {
        Log::Error("Files: refused the file name \"{}\"", name);
        return false;
    }
    std::error_code ec;
    std::filesystem::remove(*path, ec);
    // A file that was not there sets no error, so deleting it counts as success.
    if (ec) {
        Log::Error("Files: cannot delete {}: {}", path->string(), ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> Files::MoveAside(std::string_view name) {
    const auto path = PathOf(name);
    if (!path) {
        Log::Error("Files: refused the file name \"{}\"", name);
        return std::nullopt;
    }
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present, here and for the
    // target below.
    if (!std::filesystem::exists(std::filesystem::symlink_status(*path, ec))) return std::nullopt;
    for (int n = 1; n < 1000; ++n) {
        // Tries "a.json.damaged", then "a.json.damaged-2", up to "-999"; earlier copies are kept.
        // The name returned is relative to the data folder, so it can be passed to ReadText.
        const std::string aside = n == 1 ? fmt::format("{}.damaged", name) : fmt::format("{}.damaged-{}", name, n);
        const auto target = DataFolder() / aside;
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
        std::filesystem::rename(*path, target, ec);
        if (ec) break;
        SyncFolder(target.parent_path());
        return aside;
    }
    Log::Error("Files: cannot move {} aside{}", path->string(), ec ? ": " + ec.message() : std::string());
    return std::nullopt;
}

bool Files::WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Error("Files: cannot create the folder {}: {}", path.parent_path().string(), ec.message());
        return false;
    }
    const auto temporary = TemporaryPathFor(path);
    // O_EXCL fails on an existing file instead of writing into it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Files: cannot write {}: {}", path.string(), ErrnoText(errno));
        return false;
    }
    int error = WriteAll(fd, text);
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // Closes in every case, but keeps the first error.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) {
        // Runs when the temporary is complete and the target still holds its old contents.
        if (auto* hook = beforeReplace.load()) hook();
    }
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        Log::Error("Files: cannot write {}: {}", path.string(), ErrnoText(error));
        return false;
    }
    // A bare file name has an empty parent, which cannot be opened; "." stands for it.
    SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
    return true;
}

void Files::SetBeforeReplace(void (*hook)()) { beforeReplace.store(hook); }

// The process number is not compared with running processes, so call this while nothing is writing
// to the folder.
void Files::RemoveLeftTemporaries() {
    // NAME.tmp-PID-N, as TemporaryPathFor makes them.
    const auto isTemporary = [](const std::string& name) {
        const size_t mark = name.rfind(kTemporaryMark);
        if (mark == std::string::npos || mark == 0) return false;
        const std::string_view rest = std::string_view(name).substr(mark + kTemporaryMark.size());
        const size_t dash = rest.find('-');
        const auto digits = [](std::string_view part) {
            return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
        };
        // "a.tmp-12-3" matches; "a.tmp-12" and "a.tmp-12-3-4" do not.
        return dash != std::string_view::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
    };
    std::error_code ec;
    // Collected first, so that the folder is not changed while it is being walked.
    std::vector<std::filesystem::path> left;
    for (auto it = std::filesystem::recursive_directory_iterator(DataFolder(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && isTemporary(it->path().filename().string())) left.push_back(it->path());
    }
    for (const auto& path : left) {
        // remove() gives false without an error when the file is already gone, which needs no
        // warning.
        if (!std::filesystem::remove(path, ec) && ec) Log::Warning("Files: cannot remove {}: {}", path.string(), ec.message());
    }
}

}  // namespace engine
