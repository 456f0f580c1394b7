// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of `quillmere-cli schedule`: one action, and the setup for
// a run when the disk is mounted.
#pragma once

#include <string>

namespace cli {

enum class ScheduleAction {
  None,
  WhenMounted,  // write and enable a service for the setup's target disk
  Daily,        // enable the daily timer the package ships
  List,         // what schedule made, and the daily timer's state
  Off,          // remove what schedule made, and nothing else
};

struct ScheduleOptions {
  ScheduleAction action = ScheduleAction::None;
  std::string setupFile;  // "" for the last-run setup
};

struct ParsedSchedule {
  ScheduleOptions options;
  bool help = false;
  std::string error;  // not "" when the command line cannot be run
};

// Whether the command line is a schedule command: its first word is "schedule".
bool IsScheduleCommand(int argc, const char* const* argv);

// The words after "schedule": exactly one action; "--setup FILE" or
// "--setup=FILE" goes with --when-mounted only.
ParsedSchedule ParseScheduleCommandLine(int argc, const char* const* argv);

}  // namespace cli
