// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/DiskSpace.h"

#include <cerrno>

#include "common/text/Text.h"

namespace folders {

bool DiskIsWriteProtected(platform::FileSystem& fs, const std::string& path,
                          std::string& errorText) {
  errorText = "";
  // An empty path would probe the current folder, which is not the one asked about.
  if (path.empty()) {
    errorText = platform::ErrorFromErrno(ENOENT).description;
    return true;
  }
  std::string folderPath = path;
  text::SetSingleTrailingSeparator(folderPath);
  const std::string probe = folderPath + kProbeFileName;
  platform::FsError writeError;
  platform::FsError deleteError;
  const bool written = fs.WriteTextFile(probe, {kProbeLine}, platform::LineBreak::CrLf, writeError);
  // Deleted even after a failed write, which may have left a partial probe.
  const bool deleted = fs.DeleteFile(probe, deleteError);
  if (!written) {
    errorText = writeError.description;
    return true;
  }
  if (!deleted) {
    errorText = deleteError.description;
    return true;
  }
  return false;
}

bool GetFreeDiskSpace(platform::FileSystem& fs, const std::string& path, double& freeBytes,
                      double& totalBytes, platform::FsError& error) {
  std::uint64_t available = 0;
  std::uint64_t total = 0;
  if (!fs.FreeSpace(path, available, total, error)) return false;
  freeBytes = static_cast<double>(available);
  totalBytes = static_cast<double>(total);
  return true;
}

std::string FreeSpaceText(platform::FileSystem& fs, const std::string& path) {
  double freeBytes = 0;
  double totalBytes = 0;
  platform::FsError error;
  if (!GetFreeDiskSpace(fs, path, freeBytes, totalBytes, error)) return "";
  return text::FormatDiskSize(freeBytes, false);
}

}  // namespace folders
