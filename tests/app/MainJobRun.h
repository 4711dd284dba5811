#pragma once
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace runtest {

// One run of the built main job: its exit code, its output and the JSON lines in it.
struct MainJobRun {
    int exitCode = -1;
    std::vector<nlohmann::json> lines;
    std::string text;
};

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

}  // namespace runtest
