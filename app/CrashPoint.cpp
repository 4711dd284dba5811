/*
 * Turns one environment setting into a kind of act and a count, then counts acts of that kind down
 * until one of them kills the process. Writes and commits reach the countdown through hooks set on
 * the file and database layers, printed lines through a direct call.
 */
#include "app/CrashPoint.h"

#include "backend/Database.h"
#include "engine/Files.h"

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace crashpoint {
namespace {

enum class Kind { NONE, WRITE, COMMIT, LINE };

std::atomic<Kind> armed{Kind::NONE};
// The acts of the armed kind still to pass before the one that stops the play.
std::atomic<long> left{0};

void Count(Kind kind) {
    if (armed.load() != kind) return;
    // fetch_sub returns the value from before the subtraction: with left at 3 the calls see 3, 2
    // and 1, and the third raises the signal.
    if (left.fetch_sub(1) == 1) std::raise(SIGKILL);
}

}  // namespace

std::optional<std::string> ArmFromEnvironment() {
    const char* value = std::getenv("RUNSLASH_KILL_AT");
    if (value == nullptr) return std::nullopt;
    const std::string_view text(value);
    const std::string refusal = "RUNSLASH_KILL_AT: '" + std::string(text) + "' is not write:N, commit:N or line:N";
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return refusal;
    const std::string_view kindText = text.substr(0, colon);
    const Kind kind = kindText == "write"    ? Kind::WRITE
                      : kindText == "commit" ? Kind::COMMIT
                      : kindText == "line"   ? Kind::LINE
                                             : Kind::NONE;
    long n = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, n);
    if (kind == Kind::NONE || error != std::errc() || stop != end || n < 1) return refusal;
    // The count is stored before the kind, because Count tests the kind first and must not find it
    // armed while left is still 0.
    left.store(n);
    armed.store(kind);
    if (kind == Kind::WRITE) engine::Files::SetBeforeReplace([] { Count(Kind::WRITE); });
    if (kind == Kind::COMMIT) backend::Database::SetBeforeCommit([] { Count(Kind::COMMIT); });
    return std::nullopt;
}

void LinePrinted() { Count(Kind::LINE); }

}  // namespace crashpoint
