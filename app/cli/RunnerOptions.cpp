#include "app/cli/RunnerOptions.h"

#include <string_view>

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
    error = std::string(name) + " needs a file name";
    return true;
  }
  if (value.empty()) error = std::string(name) + " needs a file name";
  return true;
}

void TakeOperation(std::string_view word, ParsedCommandLine& parsed, bool& seen) {
  for (const OperationName& known : kOperations) {
    if (word != known.word) continue;
    if (seen) {
      parsed.error = "only one operation can be given";
    } else {
      parsed.options.operation = known.operation;
      seen = true;
    }
    return;
  }
  parsed.error = "unknown operation '" + std::string(word) + "'";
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
      parsed.error = "unknown option '" + std::string(argument) + "'";
    }
  }
  return parsed;
}

std::string RunnerUsageText() {
  return "Usage: quillmere-cli [OPTION]... [OPERATION]\n"
         "\n"
         "Runs one operation of Quillmere on a setup, without windows and without a\n"
         "display, and exits: for cron, systemd timers and shells.\n"
         "\n"
         "Operations:\n"
         "  backup-modified  back up new and modified files (the default)\n"
         "  backup-all       back up all files in the setup\n"
         "  check-state      list the files that are new or modified; copy nothing\n"
         "  list             list the included subfolders, or the source folder's own\n"
         "                   files when no subfolder is included\n"
         "\n"
         "Options:\n"
         "  --setup FILE     run on the setup file FILE (.qmb) instead of the setup\n"
         "                   saved for the next run ($XDG_CONFIG_HOME/Quillmere/qmb.usr)\n"
         "  --summary-only   suppress the detailed report: folder notes and the summary\n"
         "  --report FILE    write the report to FILE as well\n"
         "  --create-target  make a missing target folder instead of refusing to run\n"
         "  --help           show this text and exit\n"
         "  --version        show the version and exit\n"
         "\n"
         "The report goes to standard output as the run goes, and to a log under\n"
         "$XDG_STATE_HOME/quillmere/reports/ (~/.local/state/... when unset). Messages\n"
         "go to standard error, and so does the progress when it is a terminal.\n"
         "\n"
         "Exit status: 0 the run ended with no error; 1 it ended, but some files or\n"
         "folders could not be read or copied; 2 the setup was refused or nothing could\n"
         "run (also when another run is backing up to the same target); 130 or 143\n"
         "stopped by SIGINT or SIGTERM, after the file in progress and the summary.\n";
}

std::string RunnerVersionLine() {
  return "quillmere-cli (Quillmere) " + common::ProgramVersionText() + "\n" +
         common::LicenceNotice();
}

}  // namespace cli
