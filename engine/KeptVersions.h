// SPDX-License-Identifier: GPL-3.0-or-later
// How long a back-up keeps the previous copies it replaces, and which of the
// run folders in the target's versions folder have been kept long enough.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kDefaultKeepDays = 30;

// [Versions] KeepDays=N of the settings file: 30 by default, 0 keeps none
// (a previous copy is then replaced). A value that cannot be read keeps the default.
int ReadKeepDays(const std::string& settingsFile);

// The run folders (named by their runs' starts, as VersionsRunName makes them)
// that began more than `days` days before `now`, oldest first; a folder of
// any other name is not the program's and is never among them.
std::vector<std::string> RunsOlderThan(std::vector<std::string> runs, std::time_t now, int days);
// The run folders among `runs`, oldest first.
std::vector<std::string> RunsOldestFirst(std::vector<std::string> runs);

// The summary's line: how many previous copies the run kept, how many older
// run folders it removed.
std::string VersionsSummaryLine(int kept, int removed);

}  // namespace engine
