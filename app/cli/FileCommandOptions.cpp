// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/FileCommandOptions.h"

#include <string_view>

#include "app/cli/FileCommandTexts.h"
#include "app/cli/Texts.h"

namespace cli {

namespace {

// "--name VALUE" or "--name=VALUE" into `value`; advances i past what it used.
// False when the argument is not this option.
bool TakeValue(std::string_view name, int argc, const char* const* argv, int& i, std::string& value,
               std::string& error, const char* what = kAFolder) {
  const std::string_view argument = argv[i];
  if (argument == name) {
    if (i + 1 < argc) value = argv[++i];
  } else if (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
             argument[name.size()] == '=') {
    value = argument.substr(name.size() + 1);
  } else {
    return false;
  }
  if (value.empty()) error = NeedsValue(std::string(name), what);
  return true;
}

bool TakeOption(int argc, const char* const* argv, int& i, ParsedFileCommand& parsed) {
  FileCommandOptions& options = parsed.options;
  std::string& error = parsed.error;
  if (TakeValue("--setup", argc, argv, i, options.setup.setupFile, error, kAFileName) ||
      TakeValue("--source", argc, argv, i, options.setup.sourceFolder, error) ||
      TakeValue("--target", argc, argv, i, options.setup.targetFolder, error) ||
      TakeValue("--to", argc, argv, i, options.toFolder, error)) {
    return true;
  }
  return TakeValue("--version", argc, argv, i, options.version, error, kARunTime);
}

void TakePath(std::string_view argument, ParsedFileCommand& parsed) {
  if (parsed.options.path.empty()) {
    parsed.options.path = argument;
  } else {
    parsed.error = kOnePath;
  }
}

std::string CombinationError(const FileCommandOptions& options) {
  if (options.path.empty()) return kOnePath;
  if (options.command == FileCommand::Versions &&
      (!options.version.empty() || !options.toFolder.empty())) {
    return kVersionGoesWithRestore;
  }
  const RunnerOptions& setup = options.setup;
  const bool folders = !setup.sourceFolder.empty() || !setup.targetFolder.empty();
  if (!setup.setupFile.empty() && folders) return kSetupOrFolders;
  if (setup.sourceFolder.empty() != setup.targetFolder.empty()) return kSourceAndTarget;
  return "";
}

}  // namespace

bool IsFileCommand(int argc, const char* const* argv) {
  if (argc < 2) return false;
  const std::string_view word = argv[1];
  return word == kVersionsWord || word == kRestoreWord;
}

ParsedFileCommand ParseFileCommandLine(int argc, const char* const* argv) {
  ParsedFileCommand parsed;
  parsed.options.command =
      std::string_view(argv[1]) == kRestoreWord ? FileCommand::Restore : FileCommand::Versions;
  bool optionsEnded = false;
  for (int i = 2; i < argc && parsed.error.empty(); ++i) {
    const std::string_view argument = argv[i];
    if (optionsEnded || argument.empty() || argument[0] != '-') {
      TakePath(argument, parsed);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      parsed.help = true;
    } else if (!TakeOption(argc, argv, i, parsed)) {
      parsed.error = UnknownFileCommandArgument(std::string(argument));
    }
  }
  if (parsed.error.empty() && !parsed.help) parsed.error = CombinationError(parsed.options);
  return parsed;
}

}  // namespace cli
