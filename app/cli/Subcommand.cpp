// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/Subcommand.h"

#include <clocale>
#include <cstdio>

#include "app/ProgramText.h"
#include "app/cli/RunnerRun.h"
#include "app/cli/Texts.h"
#include "common/text/Text.h"
#include "platform/Paths.h"

namespace cli {

std::optional<int> AnswerCommandLine(bool help, const std::string& error, const std::string& usage,
                                     const std::string& tryHelp) {
  if (help) return std::fputs(usage.c_str(), stdout) >= 0 ? kExitOk : kExitErrors;
  if (error.empty()) return std::nullopt;
  std::fprintf(stderr, "%s%s\n%s\n", kNotePrefix.c_str(), error.c_str(), tryHelp.c_str());
  return kExitRefused;
}

SubcommandServices::SubcommandServices()
    : progress(stderr, false), prompts(stderr, progress, false), fs{&text::LowerCaseAccented} {
  std::setlocale(LC_ALL, "");
}

bool SubcommandServices::LoadTexts() {
  return app::LoadProgramText(texts, platform::ProgramFolder(), prompts);
}

}  // namespace cli
