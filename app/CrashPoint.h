#pragma once
#include <optional>
#include <string>

// The kill test's crash points: RUNSLASH_KILL_AT=KIND:N stops the play with SIGKILL at the Nth act
// of one kind, "write" (a file replacement, its new text on the disk but not yet renamed),
// "commit" (a back-end commit, before it is written) or "line" (an output line, just printed).
// Nothing is flushed or closed, as when the system kills the process.
namespace crashpoint {

// Arms the point the environment names, if any; the refusal's text for a value that names none.
std::optional<std::string> ArmFromEnvironment();
// Counts one printed line, and stops the play at the armed one.
void LinePrinted();

}  // namespace crashpoint
