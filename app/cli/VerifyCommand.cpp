// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/VerifyCommand.h"

#include <string>

#include "app/cli/Texts.h"
#include "common/text/Text.h"
#include "engine/TargetVerification.h"
#include "platform/StopSignals.h"

namespace cli {

namespace {

void WriteLine(std::FILE* out, const std::string& line) {
  std::fputs(line.c_str(), out);
  std::fputc('\n', out);
}

std::string Count(std::int32_t n) {
  return text::FormatGrouped(n, 0);
}

}  // namespace

int VerifyTarget(const setup::Setup& setup, RunnerServices& services) {
  std::FILE* out = services.report;
  const engine::TargetVerification result = engine::VerifyTarget(
      services.fs, setup.sourceFolder, setup.targetFolder,
      [out](const std::string& line) { WriteLine(out, line); },
      [] { return platform::StopSignal() != 0; });
  WriteLine(out, "");
  WriteLine(out, kVerifyCompared + Count(result.compared));
  WriteLine(out, kVerifyDiffering + Count(result.differing));
  WriteLine(out, kVerifyNotBackedUp + Count(result.notBackedUp));
  if (result.unreadable > 0) WriteLine(out, kVerifyUnreadable + Count(result.unreadable));
  std::fflush(out);
  if (const int signal = platform::StopSignal(); signal != 0) return kExitSignalBase + signal;
  return result.differing > 0 || result.unreadable > 0 ? kExitErrors : kExitOk;
}

}  // namespace cli
