// SPDX-License-Identifier: GPL-3.0-or-later
// The rule for an included-subfolder name that comes from outside the windows
// (a setup file, the runner's --include): a plain name of a folder directly
// below the source, or it is left out with the reason.
#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "setup/Setup.h"

namespace setup {

// An included-subfolder name that was left out, and why (setup/Texts.h).
struct DroppedName {
  std::string name;
  std::string reason;
  bool operator==(const DroppedName&) const = default;
};

// Adds `name` to setup.includedFolders once it has lost one trailing separator
// ("Docs/" is "Docs"), when it is then a plain name (not empty, "." or "..", not
// absolute, no separator) and the source text followed by it is an existing
// folder: such a name cannot lead the walk outside the source, nor the copies
// outside the target. Otherwise the name goes to `dropped`, where one is given.
void AddIncludedName(platform::FileSystem& fs, std::string name, Setup& setup,
                     std::vector<DroppedName>* dropped);

}  // namespace setup
