// SPDX-License-Identifier: GPL-3.0-or-later
// The copies a target folder holds of one file: the current copy in its place,
// and the previous copies that back-ups kept below the versions folder, one run
// folder (named by the run's start) each.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/VersionsFolder.h"

namespace engine {

// The folder at the top of a target folder that holds the kept copies.
inline constexpr std::string_view kVersionsFolderName = platform::kVersionsFolderName;

struct FileCopy {
  std::string path;  // the whole path of the copy
  std::string run;   // the run folder's name ("2026-12-19T02-00-00"); "" for the current copy
  std::int64_t size = 0;
  timespec modified{};
};

struct FileCopies {
  std::optional<FileCopy> current;
  std::vector<FileCopy> versions;  // newest run first
};

// Whether a name has the form of a run folder: "2026-12-19T02-00-00".
bool IsRunFolderName(std::string_view name);

// The copies of the file at `relativePath` below `targetFolder` (which ends in
// the separator). Only regular files count; a run folder without the file is
// passed over.
FileCopies ListFileCopies(platform::FileSystem& fs, const std::string& targetFolder,
                          const std::string& relativePath);

// "name (restored 2026-12-19 02-00).ext": a file's name with the time of the
// copy it was restored from ("2026-12-19 02-00") before its extension. A name
// that begins with its only point (a dotfile) has no extension.
std::string RestoredName(std::string_view name, std::string_view copyTime);

// The copy's time for that name: the run folder's date and minute for a kept
// copy, the modification time in local time for the current copy.
std::string CopyTimeForName(const FileCopy& copy);

}  // namespace engine
