// usage: fuzz_replay TARGET PATH...
// Runs every input of the named files and folders through the target's function, as libFuzzer
// would run one input, in name order so that a failure repeats. Fails when nothing was replayed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The target list is included twice under two meanings of this macro. Here an entry such as
// FUZZ_TARGET(mail) declares fuzz_mail_Initialize and fuzz_mail_TestOneInput.
#define FUZZ_TARGET(name)                                         \
    extern "C" int fuzz_##name##_Initialize(int* argc, char*** argv); \
    extern "C" int fuzz_##name##_TestOneInput(const std::uint8_t* data, std::size_t size);
#include "FuzzTargets.inc"
#undef FUZZ_TARGET

namespace {

struct Target {
    const char* name;
    int (*initialize)(int*, char***);
    int (*testOneInput)(const std::uint8_t*, std::size_t);
};

// The same entry now becomes the row {"mail", fuzz_mail_Initialize, fuzz_mail_TestOneInput}, so
// the declarations and the table can't drift apart.
#define FUZZ_TARGET(name) {#name, fuzz_##name##_Initialize, fuzz_##name##_TestOneInput},
const Target kTargets[] = {
#include "FuzzTargets.inc"
};
#undef FUZZ_TARGET

}  // namespace

// Exits with 2 for a missing or unknown target, with 1 for a path that is neither a folder nor a
// regular file or when there are no inputs, and with 0 otherwise.
int main(int argc, char** argv) {
    const Target* target = nullptr;
    for (const auto& t : kTargets) {
        if (argc > 1 && std::strcmp(argv[1], t.name) == 0) target = &t;
    }
    if (target == nullptr) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET PATH...; targets:");
        for (const auto& t : kTargets) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        if (std::filesystem::is_directory(path)) {
            // Only the folder's own files are taken; subfolders are not entered.
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) inputs.push_back(entry.path());
            }
        } else if (std::filesystem::is_regular_file(path)) {
            inputs.push_back(path);
        } else {
            std::fprintf(stderr, "no corpus at %s\n", path.string().c_str());
            return 1;
        }
    }
    // A directory iterator promises no order. Sorting compares whole paths, and a file named twice
    // runs twice.
    std::sort(inputs.begin(), inputs.end());
    // Runs once, before the first input, because targets build their shared state here.
    target->initialize(&argc, &argv);
    for (const auto& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration. An empty
        // file gives an empty string and is still run.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Printed before the run: a broken check aborts the process, so the last such line names
        // the input at fault.
        std::fprintf(stderr, "replay %s\n", input.string().c_str());
        target->testOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%s: replayed %zu inputs\n", target->name, inputs.size());
    return inputs.empty() ? 1 : 0;
}
