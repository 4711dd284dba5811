/*
 * Gives the fuzz targets one process-wide list of captured log lines, a scratch folder and a fixed
 * clock. SetUpProcess() installs the handler that fills the list, Logs counts, searches and prints
 * it, and Fail() appends it to the failure report. SetUpProcess() has to run before the first
 * input, and Logs::Clear() at the start of each one, or lines of an earlier input would satisfy or
 * spoil the checks of the next.
 */
#include "fuzz/FuzzSupport.h"

#include "engine/Files.h"
#include "engine/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fuzz {
namespace {

struct Line {
    engine::LogType type;
    std::string text;
};

std::vector<Line>& Lines() {
    static std::vector<Line> lines;
    return lines;
}

}  // namespace

// abort() runs no exit handlers, so the scratch folder stays on disk after a failure.
void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\nlog of this input:\n%s", what.c_str(), Logs::Dump().c_str());
    std::abort();
}

void Logs::Clear() { Lines().clear(); }

int Logs::Count(engine::LogType type) {
    int n = 0;
    for (const auto& line : Lines()) n += line.type == type;
    return n;
}

// The text may stand anywhere in the line, and an empty text matches the first line of that type.
bool Logs::Contains(engine::LogType type, std::string_view text) {
    for (const auto& line : Lines()) {
        if (line.type == type && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string Logs::Dump() {
    std::string out;
    for (const auto& line : Lines()) out += fmt::format("  [{}] {}\n", engine::LogTypeName(line.type), line.text);
    return out;
}

// The view borrows the caller's bytes: it may hold NUL bytes, has no terminator, and ends its life
// with the input.
std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        // Memory-backed where there is one: the back-end targets copy a database for every input.
        std::error_code ec;
        // With the error code, a /dev/shm that can't be examined counts as absent instead of
        // throwing.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        // mkdtemp() needs the six X at the end and overwrites them in place, so afterwards the
        // pattern holds the name of the folder it made.
        std::string pattern = (base / "runslash-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail("no scratch folder");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) Fail("cannot write " + path.string());
}

std::filesystem::path SampleResources() { return RUNSLASH_RESOURCE_TREE; }

engine::DateTime Now() { return engine::DateTime::Of(2026, 3, 10, 12, 0, 0); }

void SetUpProcess() {
    engine::DateTime::SetDeviceClock(Now());
    engine::Log::SetEnabled(true);
    engine::Log::AddHandler([](std::string_view message, std::string_view, engine::LogType type) {
        // The message is copied, as a view need not outlive the handler's call.
        Lines().push_back({type, std::string(message)});
    });
    engine::Resources::SetRoot(SampleResources());
    engine::Files::SetDataFolder(Scratch() / "data");
    std::filesystem::create_directories(Scratch() / "data");
}

}  // namespace fuzz
