// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ScheduleUnits.h"

#include <cstdint>
#include <sstream>

#include "app/cli/UnitNames.h"
#include "common/Utf8.h"

namespace cli {

namespace {

// FNV-1a: a short, stable name for a path too long to be escaped into one.
std::string HashText(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (int shift = 60; shift >= 0; shift -= 4) hex += kHex[(hash >> shift) & 0x0f];
  return hex;
}

}  // namespace

bool FitsInUnitFile(const std::string& text) {
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t length = 0;
    const char32_t c = common::utf8::Decode(text, pos, length);
    if (c >= common::utf8::kStrayByteBase || c < 0x20 || c == 0x7f) return false;
    pos += length;
  }
  return true;
}

std::string MountedServiceName(const std::string& setupPath) {
  const std::string name = kMountedServicePrefix + EscapedPath(setupPath) + kServiceSuffix;
  if (name.size() <= kUnitNameMax) return name;
  return kMountedServicePrefix + HashText(setupPath) + kServiceSuffix;
}

std::vector<std::string> MountedServiceLines(const MountedRun& run) {
  const std::string mountUnit = MountUnitName(run.mountPoint);
  return {
      kScheduleMarker,
      kSetupComment + run.setupPath,
      kMountPointComment + run.mountPoint,
      "# Backs up new and modified files with the setup each time the file system",
      "# at the mount point is mounted. Its summary and messages go to the journal",
      "# (journalctl --user -u <this unit>); the whole report is in the run log under",
      "# ~/.local/state/quillmere/reports/. As every run, it refuses a target folder",
      "# that is not on the disk its last back-up went to.",
      "[Unit]",
      "Description=" + WithoutSpecifiers("Quillmere back-up of new and modified files when " +
                                         run.mountPoint + " is mounted"),
      "Documentation=man:quillmere-cli(1)",
      // Started once the mount is there, and stopped (the file in progress
      // finished or dropped) when the disk goes away.
      "After=" + mountUnit,
      "BindsTo=" + mountUnit,
      "",
      "[Service]",
      "Type=oneshot",
      "ExecStart=" + ExecProgram(run.runnerPath) + " --quiet --setup " + ExecWord(run.setupPath) +
          " backup-modified",
      // A back-up gives way to whatever the user is doing.
      "Nice=10",
      "IOSchedulingClass=idle",
      "",
      "[Install]",
      "WantedBy=" + mountUnit,
  };
}

std::vector<std::string> DailyRecordLines() {
  return {
      kScheduleMarker,
      "# \"quillmere-cli schedule --daily\" enabled " + kDailyTimer + "; this file",
      "# records it, so that --off disables the timer again. It changes no setting.",
  };
}

bool IsScheduleFile(const std::string& text) {
  const std::size_t end = text.find('\n');
  return text.substr(0, end) == kScheduleMarker;
}

std::string CommentValue(const std::string& text, const std::string& comment) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
    if (line.compare(0, comment.size(), comment) == 0) return line.substr(comment.size());
  return "";
}

}  // namespace cli
