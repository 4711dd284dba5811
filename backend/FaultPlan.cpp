/*
 * Keeps, per operation, an optional latency that overrides a shared default, and a first-in
 * first-out queue of failures that calls use up.
 */
#include "backend/FaultPlan.h"

#include "engine/Assert.h"

namespace backend {
namespace {

size_t IndexOf(Operation op) {
    const auto i = static_cast<size_t>(op);
    RS_ASSERT(i < kOperationCount);
    return i;
}

}  // namespace

void FaultPlan::SetDefaultLatency(Latency latency) { defaultLatency = latency; }

void FaultPlan::SetLatency(Operation op, Latency latency) { latencies[IndexOf(op)] = latency; }

FaultPlan::Latency FaultPlan::LatencyOf(Operation op) const {
    const auto& set = latencies[IndexOf(op)];
    return set ? *set : defaultLatency;
}

// New failures join the queue behind those still waiting, and a count of zero or less adds none.
void FaultPlan::FailNext(Operation op, int count, const ErrorReport& report, Stage stage) {
    auto& queue = failures[IndexOf(op)];
    for (int i = 0; i < count; ++i) queue.push_back(Failure{report, stage});
}

// Hands out the oldest failure and drops it, so FailNext with count 2 affects two takes and the
// third finds nothing.
std::optional<FaultPlan::Failure> FaultPlan::TakeFailure(Operation op) {
    auto& queue = failures[IndexOf(op)];
    if (queue.empty()) return std::nullopt;
    Failure failure = std::move(queue.front());
    queue.pop_front();
    return failure;
}

void FaultPlan::Clear() {
    defaultLatency = {};
    for (auto& l : latencies) l.reset();
    for (auto& f : failures) f.clear();
}

}  // namespace backend
