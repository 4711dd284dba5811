#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Component;
}

namespace engine::detail {

// A started routine as the scheduler keeps it: the outermost coroutine, the innermost one that is
// suspended, and what it waits for.
struct RoutineTask {
    uint32_t index = 0;
    uint32_t generation = 1;
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    Wait wait;
    uint64_t waitFixedStep = 0;
    bool running = false;
    bool checking = false;  // its wait's condition is being called
    bool stopped = false;
    bool failed = false;
    bool done = false;

    // Counts physics steps so that a fixed-step wait passes only after a later step.
    static uint64_t& FixedStepCounter();
};

}  // namespace engine::detail
