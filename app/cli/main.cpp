// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's entry: the command line, the locale, the signals, the catalogue,
// then one run. No window system is touched.
#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "app/ProgramText.h"
#include "app/cli/RunnerRun.h"
#include "app/cli/ScheduleMain.h"
#include "app/cli/ScheduleOptions.h"
#include "app/cli/Texts.h"
#include "common/text/Text.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/PosixFileSystem.h"
#include "platform/StopSignals.h"
#include "platform/Terminal.h"

int main(int argc, char** argv) {
  if (cli::IsScheduleCommand(argc, argv)) return cli::ScheduleMain(argc, argv);
  const cli::ParsedCommandLine command = cli::ParseRunnerCommandLine(argc, argv);
  if (command.help) return std::fputs(cli::RunnerUsageText().c_str(), stdout) >= 0 ? 0 : 1;
  if (command.version) return std::fputs(cli::RunnerVersionLine().c_str(), stdout) >= 0 ? 0 : 1;
  if (!command.error.empty()) {
    std::fprintf(stderr, "%s%s\n%s\n", cli::kNotePrefix.c_str(), command.error.c_str(),
                 cli::kTryHelp.c_str());
    return cli::kExitRefused;
  }

  std::setlocale(LC_ALL, "");
  platform::CatchStopSignals();
  const bool progressShown = !command.options.quiet && platform::IsTerminal(STDERR_FILENO);
  cli::ProgressLine progress(stderr, progressShown);
  cli::SchedulerPrompts prompts(stderr, progress, command.options.createTarget);
  common::MessageCatalogue texts;
  if (!app::LoadProgramText(texts, platform::ProgramFolder(), prompts)) return cli::kExitRefused;

  platform::PosixFileSystem fs{&text::LowerCaseAccented};  // listings in the program's name order
  platform::SystemClock clock;
  cli::RunnerServices services{texts,
                               fs,
                               clock,
                               prompts,
                               progress,
                               stdout,
                               progressShown && platform::IsTerminal(STDOUT_FILENO)};
  return cli::RunFromCommandLine(command.options, services);
}
