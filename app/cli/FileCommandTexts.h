// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of `quillmere-cli versions` and `quillmere-cli restore`: their
// usage, their command-line errors, their notes on standard error (each after
// "quillmere-cli: ") and the listing on standard output.
#pragma once

#include <algorithm>
#include <string>

namespace cli {

inline constexpr const char* kVersionsWord = "versions";
inline constexpr const char* kRestoreWord = "restore";

// --- The command line ---
inline const std::string kFileCommandUsage =
    "Usage: quillmere-cli versions PATH [--setup FILE | --source DIR --target DIR]\n"
    "       quillmere-cli restore PATH [--version TIME] [--to DIR]\n"
    "                     [--setup FILE | --source DIR --target DIR]\n"
    "\n"
    "PATH is a file in the setup's source folder or its copy in the target folder.\n"
    "\n"
    "  versions         list the copy in the target folder and the previous copies\n"
    "                   that back-ups kept in .quillmere-versions, newest first,\n"
    "                   with their run times and sizes\n"
    "  restore          copy the copy in the target folder back beside the source\n"
    "                   file, as 'name (restored 2026-12-19 02-00).ext'; an\n"
    "                   existing file is never written over\n"
    "  --version TIME   restore the previous copy of the run TIME, as versions\n"
    "                   lists it (2026-12-19T02-00-00)\n"
    "  --to DIR         restore into the folder DIR, under the file's own name\n"
    "  --setup FILE     the setup file (.qmb) instead of the setup saved for the\n"
    "                   next run; or --source DIR --target DIR\n"
    "\n"
    "Exit status: 0 done; 1 the file has no copy (or no copy of that time), or it\n"
    "could not be copied; 2 the command line or the setup was refused, PATH is\n"
    "outside both folders, or the restored file's name is taken.\n";
inline const std::string kTryFileCommandHelp = "Try 'quillmere-cli restore --help'.";
inline constexpr const char* kARunTime = "a run time";
inline const std::string kOnePath = "name one file: PATH";
inline const std::string kVersionGoesWithRestore = "--version and --to go with restore only";
inline std::string UnknownFileCommandArgument(const std::string& argument) {
  return "unknown argument '" + argument + "'";
}

// --- Notes ---
inline std::string PathOutsideFolders(const std::string& path) {
  return "'" + path + "' is in neither the source folder nor the target folder";
}
inline std::string NoCopies(const std::string& path) {
  return "'" + path + "' has no copy in the target folder and no kept versions";
}
inline std::string NoCurrentCopy(const std::string& path) {
  return "'" + path + "' has no copy in the target folder; --version TIME restores a kept one";
}
inline std::string NoSuchVersion(const std::string& time) {
  return "no kept version of the run " + time + "; 'quillmere-cli versions PATH' lists them";
}
inline std::string NameTaken(const std::string& path) {
  return "'" + path + "' exists already; nothing was written over it";
}
inline std::string NotRestored(const std::string& path, const std::string& why) {
  return "could not restore to '" + path + "': " + why;
}
inline std::string Restored(const std::string& from, const std::string& to) {
  return "restored " + from + "\n      to " + to + "\n";
}

// --- The listing ---
inline const std::string kCurrentCopy = "current copy";
inline std::string CopyLine(const std::string& when, const std::string& modified, long long size) {
  std::string line = when;
  line.resize(std::max<std::size_t>(line.size(), 21), ' ');
  return line + " " + std::to_string(size) + " bytes, modified " + modified + "\n";
}

}  // namespace cli
