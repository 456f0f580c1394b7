// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/FileCommandMain.h"

#include <clocale>
#include <cstdio>
#include <vector>

#include "app/ProgramText.h"
#include "app/cli/FileCommandTexts.h"
#include "app/cli/FileCommands.h"
#include "app/cli/RunnerRun.h"
#include "app/cli/RunnerSetup.h"
#include "app/cli/Texts.h"
#include "common/text/Text.h"
#include "platform/Paths.h"
#include "platform/PosixFileSystem.h"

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
  if (command.help)
    return std::fputs(kFileCommandUsage.c_str(), stdout) >= 0 ? kExitOk : kExitErrors;
  if (!command.error.empty()) {
    std::fprintf(stderr, "%s%s\n%s\n", kNotePrefix.c_str(), command.error.c_str(),
                 kTryFileCommandHelp.c_str());
    return kExitRefused;
  }
  std::setlocale(LC_ALL, "");
  ProgressLine progress(stderr, false);
  SchedulerPrompts prompts(stderr, progress, false);
  common::MessageCatalogue texts;
  if (!app::LoadProgramText(texts, platform::ProgramFolder(), prompts)) return kExitRefused;
  platform::PosixFileSystem fs{&text::LowerCaseAccented};
  setup::Setup setup;
  if (!LoadSetup(fs, texts, prompts, command.options.setup, setup)) return kExitRefused;
  FileCommandServices services{fs, prompts, stdout};
  return RunFileCommand(command.options, setup, services);
}

}  // namespace cli
