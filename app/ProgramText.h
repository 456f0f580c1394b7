// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the program text file before any window appears.
#pragma once

#include <string>

#include "common/MessageCatalogue.h"
#include "platform/Prompts.h"

namespace app {

// Loads the program text file from the first place that holds it: the program's
// folder, else the installation's share folder (platform::DataFileCandidates).
// On failure shows the loader's message (critical icon, OK, no title), which
// names every place looked at when none held the file, and returns false: the
// program is then to end.
bool LoadProgramText(common::MessageCatalogue& texts, const std::string& programFolder,
                     platform::Prompts& prompts);

}  // namespace app
