// SPDX-License-Identifier: GPL-3.0-or-later
// What every sub-command of the runner that is not an operation (schedule,
// versions, restore) starts with: its help or its command-line mistake
// answered, then the locale, the messages on standard error, the program's
// texts and the file system.
#pragma once

#include <optional>
#include <string>

#include "app/cli/ProgressLine.h"
#include "app/cli/SchedulerPrompts.h"
#include "common/MessageCatalogue.h"
#include "platform/PosixFileSystem.h"

namespace cli {

// The exit status when the command line alone ends the command: its usage on
// standard output for help, else the mistake and where help is, on standard
// error. nullopt when the command is to run.
std::optional<int> AnswerCommandLine(bool help, const std::string& error, const std::string& usage,
                                     const std::string& tryHelp);

struct SubcommandServices {
  SubcommandServices();
  // The program's texts, read from the program's folder; false after the
  // message says why.
  bool LoadTexts();

  ProgressLine progress;
  SchedulerPrompts prompts;
  common::MessageCatalogue texts;
  platform::PosixFileSystem fs;
};

}  // namespace cli
