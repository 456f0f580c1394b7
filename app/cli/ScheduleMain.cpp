// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ScheduleMain.h"

#include <clocale>
#include <cstdio>

#include "app/ProgramText.h"
#include "app/cli/RunnerRun.h"
#include "app/cli/Schedule.h"
#include "app/cli/ScheduleTexts.h"
#include "app/cli/Texts.h"
#include "common/text/Text.h"
#include "platform/CommandRunner.h"
#include "platform/MountTable.h"
#include "platform/Paths.h"
#include "platform/PosixFileSystem.h"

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
  if (command.help) return std::fputs(kScheduleUsage.c_str(), stdout) >= 0 ? kExitOk : kExitErrors;
  if (!command.error.empty()) {
    std::fprintf(stderr, "%s%s\n%s\n", kNotePrefix.c_str(), command.error.c_str(),
                 kTryScheduleHelp.c_str());
    return kExitRefused;
  }
  std::setlocale(LC_ALL, "");
  ProgressLine progress(stderr, false);
  SchedulerPrompts prompts(stderr, progress, false);
  common::MessageCatalogue texts;
  if (!app::LoadProgramText(texts, platform::ProgramFolder(), prompts)) return kExitRefused;
  platform::PosixFileSystem fs{&text::LowerCaseAccented};
  platform::PosixCommandRunner commands;
  ScheduleServices services{texts,        fs,
                            commands,     prompts,
                            stdout,       UserUnitFolder(),
                            RunnerPath(), platform::MountSources().mountInfo};
  return RunSchedule(command.options, services);
}

}  // namespace cli
