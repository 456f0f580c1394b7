// Where the program's own files lie.
#pragma once

#include <string>

namespace platform {

// The folder of the running executable, without a trailing separator
// (the root folder stays "/"); "" when it cannot be determined.
std::string ProgramFolder();

// The per-user application-data folder: $XDG_CONFIG_HOME, else ~/.config,
// without a trailing separator; "" when neither can be determined.
std::string AppDataFolder();

}  // namespace platform
