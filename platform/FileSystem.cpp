// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSystem.h"

#include <cerrno>
#include <cstring>

#include "platform/ContentComparison.h"
#include "platform/LineFile.h"

namespace platform {

int ErrorNumberFromErrno(int systemError) {
  switch (systemError) {
    case EACCES:
    case EPERM:
    case EROFS: return kErrorPermissionDenied;
    case ENOENT:
    case ENOTDIR: return kErrorPathNotFound;
    case ENOSPC: return kErrorDiskFull;
    case ENAMETOOLONG:
    case EILSEQ: return kErrorBadFileName;
    case EEXIST: return kErrorFileExists;
    default: return kErrorOther;
  }
}

FsError ErrorFromErrno(int systemError) {
  return {ErrorNumberFromErrno(systemError), systemError, std::strerror(systemError)};
}

std::unique_ptr<LineOutput> FileSystem::CreateLineFile(const std::string& path, LineFileMode mode,
                                                       FsError& error) {
  auto file = std::make_unique<LineFile>();
  if (!file->Create(path, mode, error)) return nullptr;
  return file;
}

ContentMatch FileSystem::CompareContents(const std::string& sourcePath, const std::string& copyPath,
                                         FsError& error) {
  return CompareFileContents(sourcePath, copyPath, error);
}

bool FileSystem::MarkCopyOutOfDate(const std::string& copyPath, FsError& error) {
  return platform::MarkCopyOutOfDate(copyPath, error);
}

FileStatus StatusFromStat(const struct stat& st) {
  FileStatus status;
  if (S_ISREG(st.st_mode)) {
    status.kind = FileKind::File;
  } else if (S_ISDIR(st.st_mode)) {
    status.kind = FileKind::Folder;
  } else if (S_ISLNK(st.st_mode)) {
    status.kind = FileKind::Link;
  }
  status.size = static_cast<std::int64_t>(st.st_size);
  status.modified = st.st_mtim;
  status.accessed = st.st_atim;
  status.mode = st.st_mode;
  status.device = st.st_dev;
  status.inode = st.st_ino;
  return status;
}

timespec CurrentFileTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

bool FileSystem::FileExists(const std::string& path) {
  FileStatus status;
  FsError error;
  return Stat(path, status, error) && status.kind == FileKind::File;
}

bool FileSystem::FolderExists(const std::string& path) {
  FileStatus status;
  FsError error;
  return Stat(path, status, error) && status.kind == FileKind::Folder;
}

}  // namespace platform
