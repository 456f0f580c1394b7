// Loading the program text file before any window appears.
#pragma once

#include <string>

#include "common/MessageCatalogue.h"
#include "platform/Prompts.h"

namespace app {

// Loads the program text file from the program's folder. On failure shows the
// loader's message (critical icon, OK, no title) and returns false: the program
// is then to end.
bool LoadProgramText(common::MessageCatalogue& texts, const std::string& programFolder,
                     platform::Prompts& prompts);

}  // namespace app
