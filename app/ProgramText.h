// The program text file: its name, and loading it before any window appears.
#pragma once

#include <string>

#include "common/Language.h"
#include "platform/Prompts.h"

// The product code in lower case followed by ".dat".
std::string ProgramTextFileName();

// Loads the program text file from the program's folder. On failure shows the
// loader's message (critical icon, OK, no title) and returns false: the program
// is then to end.
bool LoadProgramText(Language::Catalogue& texts, const std::string& programFolder,
                     platform::Prompts& prompts);
