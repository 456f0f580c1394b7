// SPDX-License-Identifier: GPL-3.0-or-later
// The unit files that `quillmere-cli schedule` writes for the user's service
// manager, and how it knows its own again: each begins with one marker line,
// and nothing without it is ever replaced or removed.
#pragma once

#include <string>
#include <vector>

namespace cli {

inline const std::string kScheduleMarker =
    "# Made by quillmere-cli schedule; \"quillmere-cli schedule --off\" removes it.";
// Every service that runs a setup when its disk is mounted is named so.
inline const std::string kMountedServicePrefix = "quillmere-on-mount-";
inline const std::string kServiceSuffix = ".service";
// The daily timer the package ships, and the marked file beside it that says
// that `schedule --daily`, not the user, enabled it.
inline const std::string kDailyTimer = "quillmere-backup.timer";
inline const std::string kDailyRecordFolder = kDailyTimer + ".d";
inline const std::string kDailyRecordFile = "quillmere-schedule.conf";
// The comment lines that say what a service runs, read back by --list.
inline const std::string kSetupComment = "# Setup: ";
inline const std::string kMountPointComment = "# Mount point: ";

// A back-up of new and modified files with one setup, whenever the file system
// at the mount point is mounted.
struct MountedRun {
  std::string runnerPath;  // absolute
  std::string setupPath;   // absolute and resolved
  std::string mountPoint;
};

// Whether the text can go into a unit file as it is: valid UTF-8 without
// control characters (a line break would end the setting it is in).
bool FitsInUnitFile(const std::string& text);

// The service's name for a setup: the prefix, the setup's escaped path and the
// suffix, or the prefix and a hash of the path where that would be too long;
// one setup has one service, which scheduling it again replaces.
std::string MountedServiceName(const std::string& setupPath);

// The service's lines (the marker first), for a run whose paths fit in a unit
// file, whose runner can be the service's program and whose mount point has a
// mount unit name.
std::vector<std::string> MountedServiceLines(const MountedRun& run);

// The record beside the daily timer: the marker and what it is for; it sets nothing.
std::vector<std::string> DailyRecordLines();

// Whether a file's text is one that schedule wrote: its first line is the marker.
bool IsScheduleFile(const std::string& text);

// The value of the first comment line that begins with `comment`; "" when none does.
std::string CommentValue(const std::string& text, const std::string& comment);

}  // namespace cli
