// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileVersions.h"

#include <algorithm>

#include "common/LocalTime.h"
#include "common/PathSeparator.h"

namespace engine {

namespace {

// Where the digits of "2026-12-19T02-00-00" stand, and the marks between them.
constexpr std::string_view kRunFolderPattern = "dddd-dd-ddTdd-dd-dd";

std::optional<FileCopy> RegularFile(platform::FileSystem& fs, const std::string& path,
                                    std::string run) {
  platform::FileStatus status;
  platform::FsError error;
  if (!fs.Stat(path, status, error) || status.kind != platform::FileKind::File) return std::nullopt;
  return FileCopy{path, std::move(run), status.size, status.modified};
}

}  // namespace

bool IsRunFolderName(std::string_view name) {
  if (name.size() != kRunFolderPattern.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char wanted = kRunFolderPattern[i];
    const bool digit = name[i] >= '0' && name[i] <= '9';
    if (wanted == 'd' ? !digit : name[i] != wanted) return false;
  }
  return true;
}

FileCopies ListFileCopies(platform::FileSystem& fs, const std::string& targetFolder,
                          const std::string& relativePath) {
  FileCopies copies;
  copies.current = RegularFile(fs, targetFolder + relativePath, "");
  const std::string versions = targetFolder + std::string(kVersionsFolderName);
  platform::FolderListing listing;
  platform::FsError error;
  if (!fs.ListFolder(versions, platform::ListDetail::NamesOnly, listing, error)) return copies;
  for (const platform::FolderEntry& run : listing.folders) {
    if (!IsRunFolderName(run.name)) continue;
    const std::string path =
        versions + common::kPathSeparator + run.name + common::kPathSeparator + relativePath;
    if (std::optional<FileCopy> copy = RegularFile(fs, path, run.name)) {
      copies.versions.push_back(std::move(*copy));
    }
  }
  // The names put the runs in time order.
  std::sort(copies.versions.begin(), copies.versions.end(),
            [](const FileCopy& a, const FileCopy& b) { return a.run > b.run; });
  return copies;
}

std::string RestoredName(std::string_view name, std::string_view copyTime) {
  const std::size_t point = name.rfind('.');
  const std::size_t stemEnd = point == std::string_view::npos || point == 0 ? name.size() : point;
  std::string restored(name.substr(0, stemEnd));
  restored += " (restored ";
  restored += copyTime;
  restored += ")";
  restored += name.substr(stemEnd);
  return restored;
}

std::string CopyTimeForName(const FileCopy& copy) {
  if (!copy.run.empty()) {
    std::string time = copy.run.substr(0, 16);  // "2026-12-19T02-00"
    time[10] = ' ';
    return time;
  }
  return common::LocalTimeText(copy.modified.tv_sec, "%Y-%m-%d %H-%M");
}

}  // namespace engine
