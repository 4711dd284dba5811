// Each test process keeps its files in a data folder of its own. ctest runs tests side by side, and
// one default folder shared between them lets a test read another's settings and saves.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

struct OwnDataHome {
    OwnDataHome() {
        std::filesystem::create_directories(folder);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~OwnDataHome() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("runslash-test-home-" + std::to_string(::getpid()));
};

const OwnDataHome ownDataHome;

}  // namespace
