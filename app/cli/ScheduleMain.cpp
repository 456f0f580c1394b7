// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ScheduleMain.h"

#include <cstdio>

#include "app/cli/RunnerRun.h"
#include "app/cli/Schedule.h"
#include "app/cli/ScheduleTexts.h"
#include "app/cli/Subcommand.h"
#include "app/cli/Texts.h"
#include "platform/CommandRunner.h"
#include "platform/MountTable.h"
#include "platform/Paths.h"

namespace cli {

namespace {

inline constexpr const char* kRunnerName = "quillmere-cli";

// $XDG_CONFIG_HOME/systemd/user, else ~/.config/systemd/user: where
// `systemctl --user` finds the user's own units.
std::string UserUnitFolder() {
  const std::string config = platform::AppDataFolder();
  return config.empty() ? "" : config + "/systemd/user";
}

std::string RunnerPath() {
  const std::string folder = platform::ProgramFolder();
  return folder == "/" ? folder + kRunnerName : folder + "/" + kRunnerName;
}

}  // namespace

int ScheduleMain(int argc, const char* const* argv) {
  const ParsedSchedule command = ParseScheduleCommandLine(argc, argv);
  if (const std::optional<int> ended =
          AnswerCommandLine(command.help, command.error, kScheduleUsage, kTryScheduleHelp))
    return *ended;
  SubcommandServices base;
  if (!base.LoadTexts()) return kExitRefused;
  platform::PosixCommandRunner commands;
  ScheduleServices services{
      base.texts, base.fs,          commands,     base.prompts,
      stdout,     UserUnitFolder(), RunnerPath(), platform::MountSources().mountInfo};
  return RunSchedule(command.options, services);
}

}  // namespace cli
