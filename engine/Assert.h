#pragma once
#include "engine/Log.h"

#include <cstdlib>

// Invariant checks, on in debug and test builds: a broken assumption stops here instead of
// corrupting state quietly further on.
#if defined(RUNSLASH_ASSERTS)
#define RS_ASSERT(cond)                                                                        \
    do {                                                                                       \
        if (!(cond)) {                                                                         \
            ::engine::Log::Write(::engine::LogType::ASSERT,                                   \
                                 fmt::format("{}:{}: assertion failed: {}", __FILE__, __LINE__, #cond)); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)
#else
#define RS_ASSERT(cond) ((void)0)
#endif
