#pragma once
#include "engine/DateTime.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What every fuzz target shares: the failure of an invariant, the log lines of one input, a
// scratch folder and the fixed clocks. A target defines LLVMFuzzerInitialize (the one-time set-up)
// and LLVMFuzzerTestOneInput (one input, from a clean state).
namespace fuzz {

// An invariant broke: reported on stderr, then abort(), so libFuzzer keeps the input and a
// replay test fails.
[[noreturn]] void Fail(const std::string& what);

#define FUZZ_CHECK(condition, ...)                                                              \
    do {                                                                                        \
        if (!(condition)) ::fuzz::Fail(fmt::format("{}: ", #condition) + fmt::format(__VA_ARGS__)); \
    } while (0)

// The log lines of the input being run; Clear() at the start of each input.
class Logs {
public:
    static void Clear();
    static int Count(engine::LogType type);
    static bool Contains(engine::LogType type, std::string_view text);
    static std::string Dump();
};

std::string_view Text(const std::uint8_t* data, std::size_t size);

// An empty folder of this process's own, removed at exit; the same folder on every call.
const std::filesystem::path& Scratch();
void WriteFile(const std::filesystem::path& path, std::string_view text);

// The built resource tree of the sample pack.
std::filesystem::path SampleResources();

// The moment every target's clocks stand at.
engine::DateTime Now();
// The device clock at Now(), the log on and captured, the sample resource tree, the data folder
// in the scratch folder.
void SetUpProcess();

}  // namespace fuzz
