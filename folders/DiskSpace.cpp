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

int GetFreeDiskSpace(platform::FileSystem& fs, const std::string& path, double& freeBytes,
                     double& totalBytes) {
  std::uint64_t available = 0;
  std::uint64_t total = 0;
  platform::FsError error;
  if (!fs.FreeSpace(path, available, total, error)) return -1;
  freeBytes = static_cast<double>(available);
  totalBytes = static_cast<double>(total);
  return 0;
}

std::string FreeSpaceText(platform::FileSystem& fs, const std::string& path) {
  double freeBytes = 0;
  double totalBytes = 0;
  if (GetFreeDiskSpace(fs, path, freeBytes, totalBytes) != 0) return "";
  return text::FormatDiskSize(freeBytes, false);
}

}  // namespace folders
