// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/FileCommandMain.h"

#include <cstdio>
#include <vector>

#include "app/cli/FileCommandTexts.h"
#include "app/cli/FileCommands.h"
#include "app/cli/RunnerRun.h"
#include "app/cli/RunnerSetup.h"
#include "app/cli/Subcommand.h"
#include "app/cli/Texts.h"
#include "platform/Paths.h"

namespace cli {

namespace {

// The setup from --setup FILE, --source and --target, or the last-run setup,
// checked as for any operation. False after the message.
bool LoadSetup(platform::FileSystem& fs, const common::MessageCatalogue& texts,
               SchedulerPrompts& prompts, const RunnerOptions& options, setup::Setup& setup) {
  std::vector<setup::DroppedName> dropped;
  if (!options.sourceFolder.empty()) {
    setup = CommandLineSetup(fs, options, dropped);
    return CheckRunnerSetup(fs, texts, prompts, setup);
  }
  const bool lastRun = options.setupFile.empty();
  const std::string path = lastRun ? LastRunSetupPath(fs, texts) : options.setupFile;
  return LoadRunnerSetup(fs, texts, prompts, path, lastRun, setup, dropped);
}

}  // namespace

int FileCommandMain(int argc, const char* const* argv) {
  const ParsedFileCommand command = ParseFileCommandLine(argc, argv);
  if (const std::optional<int> ended =
          AnswerCommandLine(command.help, command.error, kFileCommandUsage, kTryFileCommandHelp))
    return *ended;
  SubcommandServices base;
  if (!base.LoadTexts()) return kExitRefused;
  setup::Setup setup;
  if (!LoadSetup(base.fs, base.texts, base.prompts, command.options.setup, setup))
    return kExitRefused;
  FileCommandServices services{base.fs, base.prompts, stdout};
  return RunFileCommand(command.options, setup, services);
}

}  // namespace cli
