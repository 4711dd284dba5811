#pragma once
// The disk work of an act done alone, as the baseline of the acts whose goals include a save: the
// files the act replaced, written again through the same atomic replacement (temporary file,
// fsync, rename, the folder's fsync) with the bytes of the profile's save file, in turn with the
// act in the same run, so that the load of a shared machine falls on both alike. "fileUs" is
// that work's CPU time a step, "ratio" the act's CPU time over it: a goal below the file
// system's own cost of the act's writes is read as that ratio.
#include "engine/Files.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace benchaccount {

class DiskBaseline {
public:
    explicit DiskBaseline(std::string saveFile) : saveFile(std::move(saveFile)) {
        replaced = 0;
        engine::Files::SetBeforeReplace([] { ++replaced; });
    }
    ~DiskBaseline() { engine::Files::SetBeforeReplace(nullptr); }
    DiskBaseline(const DiskBaseline&) = delete;
    DiskBaseline& operator=(const DiskBaseline&) = delete;

    // Around the timed part of each step.
    void ActStarts() {
        replacedBefore = replaced;
        actStart = CpuSeconds();
    }
    void ActEnds() { actSeconds += CpuSeconds() - actStart; }

    // In the step's pause: the act's replacements again, timed apart.
    void Replay() {
        const int count = replaced - replacedBefore;
        const std::optional<std::string> bytes = engine::Files::ReadText(saveFile);
        const double start = CpuSeconds();
        for (int i = 0; i < count; ++i) engine::Files::WriteText("baseline.bin", bytes.value_or(std::string()));
        fileSeconds += CpuSeconds() - start;
        writes += count;
        // The replay's own replacements are no part of the next step's count.
        replaced = replacedBefore + count;
    }

    void Report(benchmark::State& state) const {
        state.counters["fileUs"] =
            benchmark::Counter(fileSeconds * 1e6, benchmark::Counter::kAvgIterations);
        state.counters["writes"] = benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kAvgIterations);
        if (fileSeconds > 0) state.counters["ratio"] = actSeconds / fileSeconds;
    }
    // With the CPU time the acts' back-end calls took (TimedClient): "backEndUs", and "gameUs",
    // what is left of the act once the back end's work and its file replacements' cost are taken.
    void Report(benchmark::State& state, double backEndSeconds) const {
        Report(state);
        state.counters["backEndUs"] = benchmark::Counter(backEndSeconds * 1e6, benchmark::Counter::kAvgIterations);
        state.counters["gameUs"] = benchmark::Counter((actSeconds - fileSeconds - backEndSeconds) * 1e6,
                                                      benchmark::Counter::kAvgIterations);
    }

private:
    static double CpuSeconds() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    static inline std::atomic<int> replaced{0};
    std::string saveFile;
    int replacedBefore = 0;
    long long writes = 0;
    double actStart = 0;
    double actSeconds = 0;
    double fileSeconds = 0;
};

}  // namespace benchaccount
