// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's entry: the command line, the locale, the signals, the catalogue,
// then one run, and its notification's action while it may still come. No
// window system is touched.
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>

#include "app/ProgramText.h"
#include "app/cli/FileCommandMain.h"
#include "app/cli/FileCommandOptions.h"
#include "app/cli/RunnerRun.h"
#include "app/cli/ScheduleMain.h"
#include "app/cli/ScheduleOptions.h"
#include "app/cli/StatusCommand.h"
#include "app/cli/Texts.h"
#include "common/text/Text.h"
#include "engine/BackupSettings.h"
#include "engine/NoticeSettings.h"
#include "engine/OutcomeRecord.h"
#include "engine/RunNotices.h"
#include "platform/BusNotifier.h"
#include "platform/Clock.h"
#include "platform/CommandRunner.h"
#include "platform/Paths.h"
#include "platform/PosixFileSystem.h"
#include "platform/SessionBus.h"
#include "platform/SleepInhibitor.h"
#include "platform/StopSignals.h"
#include "platform/Terminal.h"

namespace {

// How long a runner that no terminal waits for stays for its notification's
// action: long enough for someone who comes back to the desk.
constexpr std::chrono::minutes kActionWait{2};

}  // namespace

int main(int argc, char** argv) {
  if (cli::IsScheduleCommand(argc, argv)) return cli::ScheduleMain(argc, argv);
  if (cli::IsFileCommand(argc, argv)) return cli::FileCommandMain(argc, argv);
  const cli::ParsedCommandLine command = cli::ParseRunnerCommandLine(argc, argv);
  if (command.help) return std::fputs(cli::RunnerUsageText().c_str(), stdout) >= 0 ? 0 : 1;
  if (command.version) return std::fputs(cli::RunnerVersionLine().c_str(), stdout) >= 0 ? 0 : 1;
  if (!command.error.empty()) {
    std::fprintf(stderr, "%s%s\n%s\n", cli::kNotePrefix.c_str(), command.error.c_str(),
                 cli::kTryHelp.c_str());
    return cli::kExitRefused;
  }

  std::setlocale(LC_ALL, "");
  platform::PosixFileSystem fs{&text::LowerCaseAccented};  // listings in the program's name order
  platform::SystemClock clock;
  engine::NoticeSettings settings = engine::ReadNoticeSettings(engine::SettingsFilePath());
  if (command.options.operation == cli::RunnerOperation::Status)
    return cli::PrintStatus(fs, engine::OutcomeFolder(), clock.Now(), settings.overdueDays, stdout);
  if (command.options.noNotify) settings.notify = false;

  platform::CatchStopSignals();
  const bool progressShown = !command.options.quiet && platform::IsTerminal(STDERR_FILENO);
  cli::ProgressLine progress(stderr, progressShown);
  cli::SchedulerPrompts prompts(stderr, progress, command.options.createTarget);
  common::MessageCatalogue texts;
  if (!app::LoadProgramText(texts, platform::ProgramFolder(), prompts)) return cli::kExitRefused;

  // On a terminal the user is waiting for the prompt, so the runner does not
  // stay for the action; the notification names the log instead.
  const bool staysForAction = !platform::IsTerminal(STDERR_FILENO);
  platform::BusNotifier notifier(platform::SessionBusAddress(),
                                 staysForAction ? cli::kOpenTheLog : "");
  platform::LogindInhibitor inhibitor;
  engine::RunNotices notices({notifier, inhibitor, fs, clock, engine::OutcomeFolder(), settings});
  cli::RunnerServices services{texts,
                               fs,
                               clock,
                               prompts,
                               progress,
                               stdout,
                               progressShown && platform::IsTerminal(STDOUT_FILENO),
                               &notices};
  cli::RunnerOptions options = command.options;
  if (engine::ReadBackupSettings(engine::SettingsFilePath()).verify) options.verify = true;
  const int status = cli::RunFromCommandLine(options, services);
  if (const std::string log = notifier.WaitForAction(kActionWait); !log.empty()) {
    platform::PosixCommandRunner commands;
    commands.Run({"xdg-open", log});
  }
  return status;
}
