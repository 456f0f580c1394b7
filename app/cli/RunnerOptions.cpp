// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/RunnerOptions.h"

#include <string_view>

#include "app/cli/FileCommandTexts.h"
#include "app/cli/ScheduleTexts.h"
#include "app/cli/Texts.h"
#include "common/VersionText.h"

namespace cli {

namespace {

struct OperationName {
  std::string_view word;
  RunnerOperation operation;
};

constexpr OperationName kOperations[] = {
    {"backup-modified", RunnerOperation::BackupModified},
    {"backup-all", RunnerOperation::BackupAll},
    {"check-state", RunnerOperation::CheckState},
    {"list", RunnerOperation::List},
    {"status", RunnerOperation::Status},
    {"verify", RunnerOperation::Verify},
};

// An option with a value: "--name VALUE" or "--name=VALUE". Advances i past
// what it used; false when `argument` is not this option. `what` names the
// value in the error for a missing one.
bool TakeValue(std::string_view name, int argc, const char* const* argv, int& i, std::string& value,
               std::string& error, const char* what = kAFileName) {
  const std::string_view argument = argv[i];
  if (argument.substr(0, name.size()) != name) return false;
  if (argument.size() > name.size()) {
    if (argument[name.size()] != '=') return false;
    value = argument.substr(name.size() + 1);
  } else if (i + 1 < argc) {
    value = argv[++i];
  } else {
    error = NeedsValue(std::string(name), what);
    return true;
  }
  if (value.empty()) error = NeedsValue(std::string(name), what);
  return true;
}

void TakeOperation(std::string_view word, ParsedCommandLine& parsed, bool& seen) {
  for (const OperationName& known : kOperations) {
    if (word != known.word) continue;
    if (seen && parsed.options.operation != known.operation) {
      parsed.error = kOnlyOneOperation;
    } else {
      parsed.options.operation = known.operation;
      seen = true;
    }
    return;
  }
  const bool command = word == kScheduleWord || word == kVersionsWord || word == kRestoreWord;
  parsed.error =
      command ? CommandComesFirst(std::string(word)) : UnknownOperation(std::string(word));
}

// An option without a value; false when `argument` is none of them.
bool TakeFlag(std::string_view argument, ParsedCommandLine& parsed, bool& operationSeen) {
  RunnerOptions& options = parsed.options;
  if (argument == "--help" || argument == "-h") {
    parsed.help = true;
  } else if (argument == "--version" || argument == "-V") {
    parsed.version = true;
  } else if (argument == "--summary-only") {
    options.summaryOnly = true;
  } else if (argument == "--quiet" || argument == "-q") {
    options.quiet = true;
  } else if (argument == "--no-notify") {
    options.noNotify = true;
  } else if (argument == "--create-target") {
    options.createTarget = true;
  } else if (argument == "--verify") {
    options.verify = true;
  } else if (argument == "--new-disk") {
    options.newDisk = true;
  } else if (argument == "--include-all") {
    options.includeAll = true;
  } else if (argument == "--dry-run" || argument == "-n") {
    TakeOperation("check-state", parsed, operationSeen);
  } else {
    return false;
  }
  return true;
}

bool TakeOptionWithValue(int argc, const char* const* argv, int& i, ParsedCommandLine& parsed) {
  RunnerOptions& options = parsed.options;
  std::string& error = parsed.error;
  if (TakeValue("--setup", argc, argv, i, options.setupFile, error) ||
      TakeValue("--report", argc, argv, i, options.reportFile, error) ||
      TakeValue("--source", argc, argv, i, options.sourceFolder, error, kAFolder) ||
      TakeValue("--target", argc, argv, i, options.targetFolder, error, kAFolder)) {
    return true;
  }
  std::string name;
  if (!TakeValue("--include", argc, argv, i, name, error, kAName)) return false;
  options.includedNames.push_back(name);
  return true;
}

// The setup comes from one place: a setup file, or folders on the command line.
std::string SetupSourceError(const RunnerOptions& options) {
  const bool folders = !options.sourceFolder.empty() || !options.targetFolder.empty();
  const bool subfolders = !options.includedNames.empty() || options.includeAll;
  if (!options.setupFile.empty() && (folders || subfolders)) return kSetupOrFolders;
  if (options.sourceFolder.empty() != options.targetFolder.empty()) return kSourceAndTarget;
  if (subfolders && options.sourceFolder.empty()) return kIncludeNeedsSource;
  return "";
}

}  // namespace

ParsedCommandLine ParseRunnerCommandLine(int argc, const char* const* argv) {
  ParsedCommandLine parsed;
  RunnerOptions& options = parsed.options;
  bool operationSeen = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc && parsed.error.empty(); ++i) {
    const std::string_view argument = argv[i];
    if (optionsEnded || argument.empty() || argument[0] != '-') {
      TakeOperation(argument, parsed, operationSeen);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (!TakeFlag(argument, parsed, operationSeen) &&
               !TakeOptionWithValue(argc, argv, i, parsed)) {
      parsed.error = UnknownOption(std::string(argument));
    }
  }
  if (parsed.error.empty()) parsed.error = SetupSourceError(options);
  return parsed;
}

std::string RunnerUsageText() {
  return kRunnerUsage;
}

std::string RunnerVersionLine() {
  return kRunnerVersionPrefix + common::ProgramVersionText() + "\n" + common::LicenceNotice();
}

}  // namespace cli
