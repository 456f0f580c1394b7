// SPDX-License-Identifier: GPL-3.0-or-later
// `quillmere-cli versions` and `quillmere-cli restore` on a checked setup:
// the copies of one file listed, and one of them copied back under a name
// that holds no file yet.
#pragma once

#include <cstdio>
#include <string>

#include "app/cli/FileCommandOptions.h"
#include "app/cli/SchedulerPrompts.h"
#include "platform/FileSystem.h"
#include "setup/Setup.h"

namespace cli {

struct FileCommandServices {
  platform::FileSystem& fs;
  SchedulerPrompts& prompts;  // the notes on standard error
  std::FILE* out;             // the listing, and what was restored
};

// Runs the command on the setup's folders (absolute, ending in the separator)
// and gives the exit status.
int RunFileCommand(const FileCommandOptions& options, const setup::Setup& setup,
                   FileCommandServices& services);

}  // namespace cli
