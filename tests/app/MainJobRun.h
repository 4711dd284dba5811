#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace runtest {

// One run of the built main job: its exit code, its output and the JSON lines in it.
struct MainJobRun {
    int exitCode = -1;
    std::vector<nlohmann::json> lines;
    std::string text;

    // The lines whose "event" is the name given.
    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines) {
            if (line.value("event", "") == event) found.push_back(line);
        }
        return found;
    }
    // The driver's taps in order, each as "screen/button".
    std::vector<std::string> Taps() const {
        std::vector<std::string> taps;
        for (const auto& tap : Events("tap")) taps.push_back(tap.at("screen").get<std::string>() + "/" + tap.at("button").get<std::string>());
        return taps;
    }
};

// A play `--max-maps` cut short: it stops in the run with one `stop` line naming the limit, and
// the exit code of a play that fell short. Either kind of run answers.
template <typename Run>
bool StoppedAtMapLimit(const Run& run) {
    const auto stops = run.Events("stop");
    return run.exitCode == 1 && stops.size() == 1 && stops[0].value("reason", "") == "maxMaps";
}

// `runslash` with the arguments, standard error folded into the output.
inline MainJobRun RunMainJob(const std::string& arguments) {
    const std::string command = std::string(RUNSLASH_PLAY) + " " + arguments + " 2>&1";
    MainJobRun run;
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, out) != nullptr) run.text += buffer;
    const int status = ::pclose(out);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    size_t start = 0;
    while (start < run.text.size()) {
        const size_t end = run.text.find('\n', start);
        const auto line = nlohmann::json::parse(run.text.substr(start, end - start), nullptr, false);
        if (line.is_object()) run.lines.push_back(line);
        start = end == std::string::npos ? run.text.size() : end + 1;
    }
    return run;
}

// Plays of the built main job on copies of one new account's data folder under a folder of the
// test's own: each play starts from the same account.
class MainJobAccount : public ::testing::Test {
protected:
    explicit MainJobAccount(const std::string& name)
        : root(std::filesystem::temp_directory_path() / ("runslash-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root);
        // The first play signs the new account in and saves it.
        const MainJobRun first = Play(root / "account", "--max-maps 1");
        EXPECT_TRUE(StoppedAtMapLimit(first)) << first.text;
    }
    ~MainJobAccount() override { std::filesystem::remove_all(root); }

    MainJobRun Play(const std::filesystem::path& folder, const std::string& options) {
        return RunMainJob("play --resources " + std::string(RUNSLASH_RESOURCE_TREE) + " --data-dir " + folder.string() + " " +
                          options);
    }
    // A play in a fresh copy of the account's folder.
    MainJobRun PlayCopy(const std::string& copy, const std::string& options) {
        std::filesystem::copy(root / "account", root / copy, std::filesystem::copy_options::recursive);
        return Play(root / copy, options);
    }

    std::filesystem::path root;
};

}  // namespace runtest
