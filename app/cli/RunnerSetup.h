// SPDX-License-Identifier: GPL-3.0-or-later
// The setup a runner works on: the file given with --setup, else the last-run
// setup, read as the windows read one and held to the folder rules the windows
// apply when a folder is chosen, with their messages. A setup that the windows
// would take only in part is refused here: an unattended back-up must not run
// on half a setup.
#pragma once

#include <string>
#include <vector>

#include "app/cli/RunnerOptions.h"
#include "app/cli/SchedulerPrompts.h"
#include "common/MessageCatalogue.h"
#include "platform/FileSystem.h"
#include "setup/IncludedName.h"
#include "setup/Setup.h"

namespace cli {

// The last-run setup file: qmb.usr in the program's subfolder of the per-user
// data folder ("" when there is none).
std::string LastRunSetupPath(platform::FileSystem& fs, const common::MessageCatalogue& texts);

// Reads the setup from `path` into `setup`, which holds the defaults; with
// `lastRun` a missing file is the empty setup, as at the windows' start-up.
// Included names the reader left out go to `dropped`. False, after telling
// why, when the setup is refused.
bool LoadRunnerSetup(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                     SchedulerPrompts& prompts, const std::string& path, bool lastRun,
                     setup::Setup& setup, std::vector<setup::DroppedName>& dropped);

// The setup that --source, --target, --include and --include-all give (the
// folders made absolute, relative to the current folder, with a trailing
// separator); included names pass the setup file's rule, and those left out go
// to `dropped`. Every other field keeps its default.
setup::Setup CommandLineSetup(platform::FileSystem& fs, const RunnerOptions& options,
                              std::vector<setup::DroppedName>& dropped);

// The checks a setup passes before it runs, however it was given: a source that
// must exist, the files of the source folder that cannot be excluded when it
// holds none, and the folder rule of the windows. False after the message.
bool CheckRunnerSetup(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                      platform::Prompts& prompts, setup::Setup& setup);

}  // namespace cli
