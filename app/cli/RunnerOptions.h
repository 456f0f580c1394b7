// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's command line: one operation, the setup to run it on, and what
// becomes of its report.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class RunnerOperation {
  BackupModified,  // the default
  BackupAll,
  CheckState,
  List,    // the included subfolders, or the source folder's own files when none are included
  Status,  // no run: what became of the back-ups to each target folder
  Verify,  // no copy: the target's copies compared with their sources
};

struct RunnerOptions {
  RunnerOperation operation = RunnerOperation::BackupModified;
  std::string setupFile;   // "" for the last-run setup
  std::string reportFile;  // "" for none
  bool summaryOnly = false;
  bool createTarget = false;
  bool newDisk = false;   // back up where the target folder is now, though it was elsewhere
  bool quiet = false;     // standard output gets only the summary; no progress line
  bool noNotify = false;  // no desktop notification
  bool verify = false;    // a back-up reads its copies back and compares them
  // A setup given on the command line instead of a setup file: the folders as
  // given (sourceFolder not "" says there is one), the included names, and
  // whether every level below them is walked.
  std::string sourceFolder;
  std::string targetFolder;
  std::vector<std::string> includedNames;
  bool includeAll = false;
};

struct ParsedCommandLine {
  RunnerOptions options;
  bool help = false;
  bool version = false;
  std::string error;  // not "" when the command line cannot be run
};

// GNU style: options anywhere, "--setup FILE" or "--setup=FILE", "--" ends the
// options; at most one operation word ("-n" is "check-state"). A setup file and
// folders on the command line exclude each other.
ParsedCommandLine ParseRunnerCommandLine(int argc, const char* const* argv);

std::string RunnerUsageText();
// "quillmere-cli (Quillmere) 1.06", a line break and the licence notice.
std::string RunnerVersionLine();

}  // namespace cli
