// The runner's own texts: its usage, its command-line errors and the notes
// it writes to standard error. The engine's texts are in engine/Texts.h.
#pragma once

#include <string>

namespace cli {

// --- The command line ---
inline const std::string kRunnerUsage =
    "Usage: quillmere-cli [OPTION]... [OPERATION]\n"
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
inline const std::string kRunnerVersionPrefix = "quillmere-cli (Quillmere) ";
inline std::string NeedsAFileName(const std::string& option) {
  return option + " needs a file name";
}
inline const std::string kOnlyOneOperation = "only one operation can be given";
inline std::string UnknownOperation(const std::string& word) {
  return "unknown operation '" + word + "'";
}
inline std::string UnknownOption(const std::string& argument) {
  return "unknown option '" + argument + "'";
}
inline const std::string kTryHelp = "Try 'quillmere-cli --help'.";

// --- Notes on standard error, each after "quillmere-cli: " ---
inline const std::string kNotePrefix = "quillmere-cli: ";
inline const std::string kAnsweredYesCreateTarget = "answered Yes (--create-target)";
inline const std::string kAnsweredNoCreateTarget =
    "answered No; give --create-target to have a missing target folder made";
inline const std::string kAnsweredNo = "answered No";
inline std::string CannotWriteReport(const std::string& file, const std::string& reason) {
  return "cannot write the report to " + file + ": " + reason;
}
inline const std::string kNoStateFolder =
    "no run log: there is no state folder ($XDG_STATE_HOME or $HOME)";
inline std::string NoRunLogIn(const std::string& folder, const std::string& reason) {
  return "no run log in " + folder + ": " + reason;
}
inline std::string NoSetupSaved(const std::string& path) {
  return "no setup has been saved for the next run" + (path.empty() ? "" : " (" + path + ")") +
         "; save one from the window, or give a setup file with --setup FILE";
}

}  // namespace cli
