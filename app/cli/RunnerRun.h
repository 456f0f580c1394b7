// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the runner: the setup, the operation's checks as its button and
// the driver make them, the walk with the report on standard output, in the
// optional report file and in the run log, and the exit status.
#pragma once

#include <cstdio>

#include "app/cli/ProgressLine.h"
#include "app/cli/RunnerOptions.h"
#include "app/cli/SchedulerPrompts.h"
#include "common/MessageCatalogue.h"
#include "engine/RunNotices.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace cli {

inline constexpr int kExitOk = 0;      // the run ended with no error
inline constexpr int kExitErrors = 1;  // it ended, but files or folders could not be read or copied
inline constexpr int kExitRefused = 2;  // the setup was refused, or nothing could run
// Stopped by a signal: 128 and its number (130 for SIGINT, 143 for SIGTERM).
inline constexpr int kExitSignalBase = 128;

struct RunnerServices {
  const common::MessageCatalogue& texts;
  platform::FileSystem& fs;
  platform::Clock& clock;
  SchedulerPrompts& prompts;  // messages on standard error
  ProgressLine& progress;
  std::FILE* report;                      // standard output
  bool reportSharesProgressTerminal;      // the progress must be cleared before each report line
  engine::RunNotices* notices = nullptr;  // the computer kept awake, the outcome kept and told
};

// Runs the operation the options name and gives the exit status.
int RunFromCommandLine(const RunnerOptions& options, RunnerServices& services);

}  // namespace cli
