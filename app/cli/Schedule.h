// SPDX-License-Identifier: GPL-3.0-or-later
// `quillmere-cli schedule`: runs of the runner that the user's service manager
// starts by itself, made, listed and removed through unit files in the user's
// unit folder and `systemctl --user`.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/cli/ScheduleOptions.h"
#include "app/cli/SchedulerPrompts.h"
#include "common/MessageCatalogue.h"
#include "platform/CommandRunner.h"
#include "platform/FileSystem.h"

namespace cli {

struct ScheduleServices {
  const common::MessageCatalogue& texts;
  platform::FileSystem& fs;
  platform::CommandRunner& commands;  // starts systemctl, found in PATH
  SchedulerPrompts& prompts;          // notes and refusals on standard error
  std::FILE* out;                     // what was done, and --list
  std::string unitFolder;             // the user's unit folder, without a trailing "/"
  std::string runnerPath;             // the runner the services start, absolute
  std::string mountTablePath;         // the kernel's mount table for this process
};

// Does what the options ask and gives the exit status: 0 done, 2 refused or failed.
int RunSchedule(const ScheduleOptions& options, ScheduleServices& services);

// The actions and the steps they share.
int ScheduleWhenMounted(const ScheduleOptions& options, ScheduleServices& services);
int ScheduleDaily(ScheduleServices& services);
int ListSchedule(ScheduleServices& services);
int ScheduleOff(ScheduleServices& services);

// `systemctl --user` with the arguments; true when it exits with 0. A failure
// is noted on standard error when `noteFailure`.
bool Systemctl(ScheduleServices& services, const std::vector<std::string>& arguments,
               bool noteFailure = true);

// What lies at a path of the unit folder: nothing, a file schedule wrote
// (its text in `text`), or anything else, which schedule never touches.
enum class UnitFileState { Missing, Ours, Foreign };
UnitFileState ReadUnitFile(ScheduleServices& services, const std::string& path, std::string& text);

// The marked file beside the daily timer that says schedule enabled it.
std::string DailyRecordPath(const ScheduleServices& services);

// The names of the services schedule may have made in the unit folder (by
// their prefix and suffix, regular files only), sorted.
std::vector<std::string> MountedServiceFiles(ScheduleServices& services);

}  // namespace cli
