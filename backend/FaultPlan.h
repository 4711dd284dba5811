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

    // The next `count` calls of the operation answer `report` and change nothing.
    void FailNext(Operation op, int count, const ErrorReport& report);
    std::optional<ErrorReport> TakeFailure(Operation op);
    void Clear();

private:
    Latency defaultLatency;
    std::array<std::optional<Latency>, kOperationCount> latencies{};
    std::array<std::deque<ErrorReport>, kOperationCount> failures{};
};

}  // namespace backend
