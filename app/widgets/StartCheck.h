#pragma once
// A start without a window, for the packaging tests: with the environment variable
// VELUMA_START_CHECK set, the program goes through the map screen's creation as on
// any start (folders, first-run copy, database, totals), with its message boxes
// recorded instead of shown, prints what came of it and ends. Nothing is written
// beyond what a normal start writes.
//
// Output, one "key=value" line each:
//   dbPath=<database path>
//   database=available | partial
//   populationThousands=<national population total / 1000, rounded>
//   message=<text of a message box, line breaks as " | ">   (one line per box)

#include <string>

namespace app::startcheck {

inline constexpr const char* kVariable = "VELUMA_START_CHECK";

bool requested();
// Runs the check for the executable's folder; the process exit code.
int run(const std::string& programFolder);

} // namespace app::startcheck
