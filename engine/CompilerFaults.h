#pragma once

// GCC 12 from -O2 warns (-Wrestrict) of an overlapping copy inside std::string's inlined insert or
// assign where none can happen (a known compiler fault with a short literal and a string). Wrap
// only the statement it names, so the warning stays on everywhere else.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define RUNSLASH_GCC12_NO_FALSE_RESTRICT_BEGIN \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define RUNSLASH_GCC12_NO_FALSE_RESTRICT_END _Pragma("GCC diagnostic pop")
#else
#define RUNSLASH_GCC12_NO_FALSE_RESTRICT_BEGIN
#define RUNSLASH_GCC12_NO_FALSE_RESTRICT_END
#endif
