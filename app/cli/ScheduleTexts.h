// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of `quillmere-cli schedule`: its usage, its command-line errors,
// its notes on standard error (each after "quillmere-cli: ") and what --list
// and a finished action write on standard output.
#pragma once

#include <string>

namespace cli {

inline constexpr const char* kScheduleWord = "schedule";

// --- The command line ---
inline const std::string kScheduleUsage =
    "Usage: quillmere-cli schedule --when-mounted [--setup FILE]\n"
    "       quillmere-cli schedule --daily | --list | --off\n"
    "\n"
    "Has the user's service manager (systemd --user) run Quillmere's back-ups by\n"
    "themselves.\n"
    "\n"
    "  --when-mounted   back up new and modified files each time the file system\n"
    "                   that holds the setup's target folder is mounted (the disk\n"
    "                   plugged in): writes a service to\n"
    "                   $XDG_CONFIG_HOME/systemd/user/ (~/.config/... when unset)\n"
    "                   and enables it; the target folder must be there now\n"
    "  --setup FILE     the setup file to run (.qmb) instead of the setup saved\n"
    "                   for the next run; it is named by its full path, so keep it\n"
    "                   where it is, and schedule again after moving its target\n"
    "  --daily          enable the daily timer Quillmere comes with\n"
    "                   (quillmere-backup.timer: the setup saved for the next run)\n"
    "  --list           show the services schedule made and the daily timer's state\n"
    "  --off            disable and remove what schedule made, and nothing else:\n"
    "                   a unit without schedule's marker line is never touched, and\n"
    "                   the daily timer only when schedule enabled it\n"
    "  -h, --help       show this text and exit\n"
    "\n"
    "A run when the disk is mounted waits for the mount, refuses, as every run\n"
    "does, a target folder that is not on the disk its last back-up went to, and\n"
    "is stopped (after the file in progress) when the disk goes away. Its summary\n"
    "goes to the journal, the whole report to the run log. A target folder on the\n"
    "root file system is refused: it is always mounted; use --daily.\n"
    "\n"
    "Exit status: 0 done; 2 refused, or systemctl failed.\n";
inline const std::string kOneScheduleAction =
    "schedule needs one of --when-mounted, --daily, --list and --off";
inline const std::string kSetupNeedsFile = "--setup needs a file name";
inline const std::string kSetupGoesWithWhenMounted = "--setup goes with --when-mounted only";
inline std::string UnknownScheduleArgument(const std::string& argument) {
  return "schedule: unknown argument '" + argument + "'";
}
inline const std::string kTryScheduleHelp = "Try 'quillmere-cli schedule --help'.";

// --- Refusals of --when-mounted ---
inline const std::string kNoTargetInSetup = "the setup names no target folder";
inline std::string TargetFolderMissing(const std::string& folder) {
  return "the target folder " + folder +
         " does not exist; plug in and mount its disk (or make the folder) and schedule again";
}
inline std::string MountTableUnreadable(const std::string& path) {
  return "cannot read the mount table " + path;
}
inline std::string NoMountPointHolds(const std::string& folder) {
  return "no mount point holds the target folder " + folder + " in the mount table";
}
inline std::string TargetOnRootFileSystem(const std::string& folder) {
  return "the target folder " + folder +
         " lies on the root file system, which is always mounted: mount its disk first, or use "
         "'quillmere-cli schedule --daily' for a daily back-up";
}
inline std::string CannotGoInUnitFile(const std::string& path) {
  return "the path " + path +
         " cannot be written into a unit file (it holds a control character or is not UTF-8)";
}
inline std::string RunnerCannotBeStarted(const std::string& path) {
  return "the service manager cannot start the runner at " + path +
         " (its path holds a quote or a backslash); run one installed elsewhere";
}
inline std::string NoMountUnitName(const std::string& mountPoint) {
  return "the mount point " + mountPoint + " has no unit name (its name is too long)";
}
inline const std::string kNoUnitFolder =
    "there is no folder for user units ($XDG_CONFIG_HOME or $HOME)";
inline std::string NotMadeBySchedule(const std::string& path) {
  return path + " was not made by quillmere-cli schedule; it is left as it is";
}
inline std::string CannotWriteUnit(const std::string& path, const std::string& reason) {
  return "cannot write " + path + ": " + reason;
}
inline std::string CannotRemove(const std::string& path, const std::string& reason) {
  return "cannot remove " + path + ": " + reason;
}
inline std::string CommandFailed(const std::string& command, const std::string& how) {
  return command + " failed (" + how + ")";
}
inline std::string ExitStatusText(int status) {
  return "exit status " + std::to_string(status);
}
inline const std::string kEndedBySignal = "ended by a signal";
inline std::string WrittenButNotEnabled(const std::string& path) {
  return path + " is written but not enabled; 'quillmere-cli schedule --off' removes it";
}
inline const std::string kDailyEnabledNotStarted =
    "the daily timer is enabled, but could not be started now; it starts with the next login";

// --- Standard output ---
inline std::string ScheduledWhenMounted(const std::string& setup, const std::string& mountPoint,
                                        const std::string& unitPath) {
  return "New and modified files of " + setup + " are backed up each time " + mountPoint +
         " is mounted.\nService: " + unitPath + "\n";
}
inline std::string DailyEnabled(const std::string& timer) {
  return "The daily timer " + timer + " is enabled.\n";
}
inline std::string DailyAlreadyEnabled(const std::string& timer) {
  return "The daily timer " + timer +
         " was enabled already (not by schedule; --off leaves it enabled).\n";
}
inline std::string Removed(const std::string& path) {
  return "Removed " + path + "\n";
}
inline std::string DailyDisabled(const std::string& timer) {
  return "The daily timer " + timer + " is disabled.\n";
}
inline const std::string kNothingToRemove = "schedule has made nothing here.\n";
inline std::string ListedService(const std::string& name, bool enabled,
                                 const std::string& mountPoint, const std::string& setup) {
  return name + ": " + (enabled ? "enabled" : "not enabled") + "\n  when " + mountPoint +
         " is mounted, backs up new and modified files of " + setup + "\n";
}
inline const std::string kNoMountedServices = "No back-up when a disk is mounted.\n";
inline std::string ListedDailyTimer(const std::string& timer, bool enabled, bool bySchedule,
                                    bool active) {
  std::string state = enabled ? "enabled" : "not enabled";
  if (enabled && bySchedule) state += " (by schedule)";
  if (enabled) state += active ? ", active" : ", not active";
  return timer + ": " + state +
         "\n  daily, backs up new and modified files of the setup saved "
         "for the next run\n";
}

}  // namespace cli
