// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of `quillmere-cli versions` and `quillmere-cli restore`:
// the file, the setup it belongs to, and for restore the copy and the folder.
#pragma once

#include <string>

#include "app/cli/RunnerOptions.h"

namespace cli {

enum class FileCommand { Versions, Restore };

struct FileCommandOptions {
  FileCommand command = FileCommand::Versions;
  std::string path;      // as given: absolute, or relative to the current folder
  std::string version;   // "" for the current copy
  std::string toFolder;  // "" for beside the source file
  RunnerOptions setup;   // its setupFile, sourceFolder and targetFolder only
};

struct ParsedFileCommand {
  FileCommandOptions options;
  bool help = false;
  std::string error;  // not "" when the command line cannot be run
};

// Whether the command line's first word is "versions" or "restore".
bool IsFileCommand(int argc, const char* const* argv);

// The words after the command's: one PATH, options anywhere ("--name VALUE" or
// "--name=VALUE"), "--" before a PATH that begins with "-".
ParsedFileCommand ParseFileCommandLine(int argc, const char* const* argv);

}  // namespace cli
