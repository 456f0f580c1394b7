#include "app/cli/RunnerOptions.h"

#include <string_view>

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
};

// An option with a value: "--name VALUE" or "--name=VALUE". Advances i past
// what it used; false when `argument` is not this option.
bool TakeValue(std::string_view name, int argc, const char* const* argv, int& i, std::string& value,
               std::string& error) {
  const std::string_view argument = argv[i];
  if (argument.substr(0, name.size()) != name) return false;
  if (argument.size() > name.size()) {
    if (argument[name.size()] != '=') return false;
    value = argument.substr(name.size() + 1);
  } else if (i + 1 < argc) {
    value = argv[++i];
  } else {
    error = NeedsAFileName(std::string(name));
    return true;
  }
  if (value.empty()) error = NeedsAFileName(std::string(name));
  return true;
}

void TakeOperation(std::string_view word, ParsedCommandLine& parsed, bool& seen) {
  for (const OperationName& known : kOperations) {
    if (word != known.word) continue;
    if (seen) {
      parsed.error = kOnlyOneOperation;
    } else {
      parsed.options.operation = known.operation;
      seen = true;
    }
    return;
  }
  parsed.error = UnknownOperation(std::string(word));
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
    } else if (argument == "--help" || argument == "-h") {
      parsed.help = true;
    } else if (argument == "--version") {
      parsed.version = true;
    } else if (argument == "--summary-only") {
      options.summaryOnly = true;
    } else if (argument == "--create-target") {
      options.createTarget = true;
    } else if (!TakeValue("--setup", argc, argv, i, options.setupFile, parsed.error) &&
               !TakeValue("--report", argc, argv, i, options.reportFile, parsed.error)) {
      parsed.error = UnknownOption(std::string(argument));
    }
  }
  return parsed;
}

std::string RunnerUsageText() {
  return kRunnerUsage;
}

std::string RunnerVersionLine() {
  return kRunnerVersionPrefix + common::ProgramVersionText() + "\n";
}

}  // namespace cli
