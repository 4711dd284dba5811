#pragma once
#include "backend/ErrorReport.h"
#include "backend/Operation.h"

#include <array>
#include <deque>
#include <optional>

namespace backend {

// Latency and injected failures per operation, for the game's failure paths and resumes.
class FaultPlan {
public:
    struct Latency {
        int frames = 1;
        double seconds = 0;
    };

    // Every operation answers after this by default: the next frame.
    void SetDefaultLatency(Latency latency);
    void SetLatency(Operation op, Latency latency);
    Latency LatencyOf(Operation op) const;

    // Where an injected failure strikes: before the back end sees the call, so nothing changes,
    // or after it did the work, as when the answer is lost on its way back.
    enum class Stage { BEFORE_WORK, AFTER_WORK };
    struct Failure {
        ErrorReport report;
        Stage stage = Stage::BEFORE_WORK;
    };

    // The next `count` calls of the operation answer `report`.
    void FailNext(Operation op, int count, const ErrorReport& report, Stage stage = Stage::BEFORE_WORK);
    std::optional<Failure> TakeFailure(Operation op);
    void Clear();

private:
    Latency defaultLatency;
    std::array<std::optional<Latency>, kOperationCount> latencies{};
    std::array<std::deque<Failure>, kOperationCount> failures{};
};

}  // namespace backend
