/*
 * Takes an exclusive flock on a file in the data folder during construction and holds it through
 * the open descriptor, which the destructor closes. An early return leaves the outcome at
 * CANNOT_OPEN with the reason in why.
 */
#include "engine/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        why = ec.message();
        return;
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        why = "not a folder";
        return;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        why = std::strerror(errno);
        return;
    }
    // Close-on-exec, so a program this one starts does not keep the folder held after it ends.
    fd = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return;
    }
    int rc;
    do {
        // LOCK_NB makes a held lock fail at once instead of waiting; a call interrupted by a
        // signal is repeated.
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        result = Outcome::HELD;
        return;
    }
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    fd = -1;
    if (error == EWOULDBLOCK) {
        result = Outcome::IN_USE;
    } else {
        why = std::strerror(error);
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace engine
