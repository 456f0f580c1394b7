// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/DiskSpace.h"

#include <cerrno>

#include "common/text/Text.h"
#include "platform/TemporaryNames.h"

namespace folders {

namespace {

constexpr int kProbeNameTries = 16;
constexpr int kProbeLetters = 6;

WriteProbe Refused(const platform::FsError& error) {
  WriteProbe probe;
  probe.errorText = error.description;
  switch (error.systemError) {
    case ENOSPC:
    case EDQUOT: probe.refusal = WriteRefusal::DiskFull; break;
    case EACCES:
    case EPERM: probe.refusal = WriteRefusal::PermissionDenied; break;
    default: probe.refusal = WriteRefusal::WriteProtected;
  }
  return probe;
}

}  // namespace

std::string WriteProbe::Says(std::string_view writeProtectedText) const {
  if (refusal == WriteRefusal::DiskFull) return kDiskFullText;
  if (refusal == WriteRefusal::PermissionDenied) return kPermissionDeniedText;
  return std::string(writeProtectedText);
}

WriteProbe DiskIsWriteProtected(platform::FileSystem& fs, const std::string& path) {
  // An empty path would probe the current folder, which is not the one asked about.
  if (path.empty()) return Refused(platform::ErrorFromErrno(ENOENT));
  std::string folderPath = path;
  text::SetSingleTrailingSeparator(folderPath);
  platform::NameLetters letters;
  // Unnamed where the file system can, so that nothing is left if the program
  // is killed before the probe is removed.
  platform::TextFileOptions newFile;
  newFile.newFile = true;
  newFile.unnamedWhereCan = true;
  for (int i = 0; i < kProbeNameTries; ++i) {
    std::string probe = folderPath + std::string(kProbeNamePrefix);
    for (int k = 0; k < kProbeLetters; ++k) probe += letters.Next();
    platform::FsError error;
    if (fs.WriteTextFile(probe, {kProbeLine}, platform::LineBreak::CrLf, error, newFile)) {
      // An unnamed probe is gone already.
      const bool deleted = fs.DeleteFile(probe, error) || error.systemError == ENOENT;
      return deleted ? WriteProbe{} : Refused(error);
    }
    // A name that is taken (by a file or a link) belongs to someone else.
    if (error.systemError == EEXIST) continue;
    // The name was free, so whatever a failed write left there is the probe's own.
    platform::FsError ignored;
    fs.DeleteFile(probe, ignored);
    return Refused(error);
  }
  return Refused(platform::ErrorFromErrno(EEXIST));
}

bool GetFreeDiskSpace(platform::FileSystem& fs, const std::string& path, double& freeBytes,
                      double& totalBytes, platform::FsError& error) {
  std::uint64_t available = 0;
  std::uint64_t total = 0;
  if (!fs.FreeSpace(path, available, total, error)) return false;
  // A file system that counts no blocks at all (FAT through some FUSE drivers)
  // says nothing about its room: unknown, not full. A full disk then shows in
  // the write that fails.
  if (total == 0) {
    error = platform::FsError{platform::kErrorOther, 0, kSizeUnknown};
    return false;
  }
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
