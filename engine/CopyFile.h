// The copy of one file over its target through the file system's safe copy.
#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace engine {

// Copies source over target (always overwriting) through a temporary file that is
// renamed over the target, so a failed copy leaves an existing target as it was.
// errText: "" on success, else the failure's description. `copied` receives the
// source's status as the copy read it.
bool CopyFile(platform::FileSystem& fs, const std::string& source, const std::string& target,
              std::string& errText, platform::FileStatus* copied = nullptr);

}  // namespace engine
