// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's own texts: its usage, its command-line errors and the notes
// it writes to standard error. The engine's texts are in engine/Texts.h.
#pragma once

#include <string>

namespace cli {

// --- The command line ---
inline const std::string kRunnerUsage =
    "Usage: quillmere-cli [OPTION]... [OPERATION]\n"
    "       quillmere-cli --source DIR --target DIR [--include NAME]... [--include-all]\n"
    "                     [OPTION]... [OPERATION]\n"
    "       quillmere-cli schedule --when-mounted [--setup FILE]\n"
    "       quillmere-cli schedule --daily | --list | --off\n"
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
    "  status           for each target folder backed up to, show the last\n"
    "                   successful back-up and the last attempt with its outcome\n"
    "  verify           copy nothing: read every copy in the target folder whose\n"
    "                   size and time match its source, compare it byte by byte\n"
    "                   and name each one that differs (a copy a back-up would\n"
    "                   replace anyway is only counted as not backed up yet)\n"
    "\n"
    "The setup:\n"
    "  --setup FILE     run on the setup file FILE (.qmb) instead of the setup\n"
    "                   saved for the next run ($XDG_CONFIG_HOME/Quillmere/qmb.usr)\n"
    "  --source DIR     run without a setup file, from DIR ...\n"
    "  --target DIR     ... to DIR; both are checked as a setup file's folders\n"
    "  --include NAME   only the subfolder NAME directly below the source (and the\n"
    "                   source folder's own files); may be repeated\n"
    "  --include-all    go into every level below the included subfolders\n"
    "\n"
    "Options:\n"
    "  -n, --dry-run    the same as check-state\n"
    "  --summary-only   suppress the detailed report: folder notes and the summary\n"
    "  -q, --quiet      only the summary on standard output, and no progress;\n"
    "                   messages and errors still go to standard error, and the\n"
    "                   run log and --report FILE keep the whole report\n"
    "  --report FILE    write the report to FILE as well\n"
    "  --create-target  make a missing target folder instead of refusing to run\n"
    "  --verify         a back-up reads every file it copied back from the target\n"
    "                   disk once it is flushed and compares it with its source; a\n"
    "                   copy that differs is an error and is copied again by the\n"
    "                   next back-up (also Verify=true in the [Backup] group of\n"
    "                   $XDG_CONFIG_HOME/quillmere.ini)\n"
    "  --new-disk       back up to the target folder where it is now, although its\n"
    "                   last backup went to another mounted disk (or the system's\n"
    "                   file-system table mounts a disk there that is absent), and\n"
    "                   record the new place\n"
    "  --no-notify      send no desktop notification at the end of the run (also\n"
    "                   QUILLMERE_NO_NOTIFY=1, or Enabled=false in the\n"
    "                   [Notifications] group of $XDG_CONFIG_HOME/quillmere.ini)\n"
    "  -h, --help       show this text and exit\n"
    "  -V, --version    show the version and exit\n"
    "\n"
    "Scheduling (the word schedule first; see quillmere-cli schedule --help):\n"
    "  schedule --when-mounted  back up new and modified files each time the disk\n"
    "                   that holds the setup's target folder is mounted: a systemd\n"
    "                   user service, written and enabled; with --setup FILE for a\n"
    "                   setup file instead of the last-run setup\n"
    "  schedule --daily enable the daily timer quillmere-backup.timer\n"
    "  schedule --list  show what schedule made and the daily timer's state\n"
    "  schedule --off   disable and remove what schedule made, and nothing else\n"
    "\n"
    "Getting a file back (the word first; see quillmere-cli restore --help):\n"
    "  versions PATH    list the copy of the file PATH (in the source folder or\n"
    "                   the target folder) and the previous copies back-ups kept\n"
    "                   of it in the target's .quillmere-versions, newest first\n"
    "  restore PATH [--version TIME] [--to DIR]\n"
    "                   copy the copy (or the kept one of the run TIME) back:\n"
    "                   beside the source file as 'name (restored 2026-12-19\n"
    "                   02-00).ext', or into DIR; never over an existing file\n"
    "\n"
    "The report goes to standard output as the run goes, and to a log under\n"
    "$XDG_STATE_HOME/quillmere/reports/ (~/.local/state/... when unset). Messages\n"
    "go to standard error, and so does the progress when it is a terminal.\n"
    "\n"
    "Exit status: 0 the run ended with no error; 1 it ended, but some files or\n"
    "folders could not be read or copied (a listing included); 2 the setup was\n"
    "refused or nothing could run (also when another run is backing up to the\n"
    "same target, or when the target folder is not on the disk its backup went\n"
    "to: see --new-disk); 130 or 143 stopped by SIGINT or SIGTERM, after the file\n"
    "in progress and the summary. status exits 0, or 1 when a target's last\n"
    "successful back-up is older than OverdueDays=N of [Notifications] in\n"
    "quillmere.ini (7 days when unset), or none has succeeded. verify exits 0, or\n"
    "1 when a copy differs from its source or could not be read.\n";
// --- verify ---
inline const std::string kVerifyCompared = "Copies compared with their sources: ";
inline const std::string kVerifyDiffering = "Copies that differ from their sources: ";
inline const std::string kVerifyNotBackedUp =
    "Files not backed up yet (new or modified since), not compared: ";
inline const std::string kVerifyUnreadable = "Files or folders that could not be compared: ";
inline const std::string kRunnerVersionPrefix = "quillmere-cli (Quillmere) ";
inline constexpr const char* kAFileName = "a file name";
inline constexpr const char* kAFolder = "a folder";
inline constexpr const char* kAName = "a name";
inline std::string NeedsValue(const std::string& option, const char* what) {
  return option + " needs " + what;
}
inline const std::string kSetupOrFolders =
    "give either --setup FILE or --source and --target, not both";
inline const std::string kSourceAndTarget = "--source and --target go together";
inline const std::string kIncludeNeedsSource = "--include and --include-all need --source";
inline const std::string kOnlyOneOperation = "only one operation can be given";
inline std::string UnknownOperation(const std::string& word) {
  return "unknown operation '" + word + "'";
}
// A sub-command's word after an option: it is known only as the first word.
inline std::string CommandComesFirst(const std::string& word) {
  return "'" + word + "' must come first: quillmere-cli " + word + " ...";
}
inline std::string UnknownOption(const std::string& argument) {
  return "unknown option '" + argument + "'";
}
inline const std::string kTryHelp = "Try 'quillmere-cli --help'.";

// --- Notes on standard error, each after "quillmere-cli: " ---
// The windows' words in the messages the runner passes on, and the runner's
// own for them: its operations, not the buttons a terminal does not have. The
// longer text comes first, so that a caption inside it is not changed alone.
struct RunnerWords {
  const char* window;
  const char* runner;
};
inline constexpr RunnerWords kRunnerWords[] = {
    {". Use \"Back up all files in setup\" instead.", "; use backup-all instead."},
    {"Back up all files in setup", "backup-all"},
    {"Back up new and modified", "backup-modified"},
    {"Check backup state", "check-state"},
    {"List included subfolders", "list"},
    {"List files in source folder", "list"},
};
inline const std::string kNotePrefix = "quillmere-cli: ";

// --- The notification's action ---
inline const std::string kOpenTheLog = "Open the log";

// --- status ---
inline const std::string kStatusNoneRecorded = "No back-up has been recorded yet.\n";
inline const std::string kStatusNoSuccess = "  last success: none\n";
inline std::string StatusSuccess(const std::string& when, int days) {
  return "  last success: " + when + " (" + std::to_string(days) +
         (days == 1 ? " day ago)\n" : " days ago)\n");
}
inline std::string StatusAttempt(const std::string& when, const std::string& outcome) {
  return "  last attempt: " + when + ": " + outcome + "\n";
}
inline std::string StatusOverdue(int days) {
  return "  overdue: no successful back-up in the last " + std::to_string(days) +
         (days == 1 ? " day\n" : " days\n");
}
inline const std::string kAnsweredYesCreateTarget = "answered Yes (--create-target)";
inline const std::string kAnsweredNoCreateTarget =
    "answered No; give --create-target to have a missing target folder made";
inline const std::string kAnsweredNo = "answered No";
inline const std::string kAnsweredYesNewDisk = "answered Yes (--new-disk)";
inline const std::string kAnsweredNoNewDisk =
    "answered No; give --new-disk to back up to the folder where it is now";
inline std::string CannotWriteReport(const std::string& file, const std::string& reason) {
  return "cannot write the report to " + file + ": " + reason;
}
inline const std::string kNoStateFolder =
    "no run log: there is no state folder ($XDG_STATE_HOME or $HOME)";
inline std::string NoRunLogIn(const std::string& folder, const std::string& reason) {
  return "no run log in " + folder + ": " + reason;
}
inline std::string RunLogNotWritten(const std::string& log, const std::string& reason) {
  return "the run log " + log + " could not be written: " + reason;
}
inline std::string NoSetupSaved(const std::string& path) {
  return "no setup has been saved for the next run" + (path.empty() ? "" : " (" + path + ")") +
         "; save one from the window, or give --setup FILE, or --source DIR and --target DIR";
}

}  // namespace cli
