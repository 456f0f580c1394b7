// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/PlainFileSystem.h"

#include <cerrno>
#include <functional>

namespace fuzz {

namespace {

bool Missing(platform::FsError& error) {
  error = platform::ErrorFromErrno(ENOENT);
  return false;
}

}  // namespace

bool PlainFileSystem::ListFolder(const std::string&, platform::ListDetail,
                                 platform::FolderListing& listing, platform::FsError&) {
  listing = platform::FolderListing{};
  return true;
}

bool PlainFileSystem::Stat(const std::string& path, platform::FileStatus& status,
                           platform::FsError& error) {
  if (path.empty()) return Missing(error);
  status = platform::FileStatus{};
  status.kind = platform::FileKind::Folder;
  status.mode = S_IFDIR | 0755;
  status.inode = static_cast<ino_t>(std::hash<std::string>{}(path));  // one folder per text
  return true;
}

bool PlainFileSystem::ReadTextFile(const std::string&, std::string&, platform::FsError& error,
                                   std::size_t) {
  return Missing(error);
}

bool PlainFileSystem::FreeSpace(const std::string&, std::uint64_t& freeBytes,
                                std::uint64_t& totalBytes, platform::FsError&) {
  freeBytes = std::uint64_t{1} << 30;
  totalBytes = std::uint64_t{1} << 31;
  return true;
}

bool PlainFileSystem::OpenFolderPath(const std::string&, platform::OpenFolder&,
                                     platform::FsError& error) {
  return Missing(error);
}

bool PlainFileSystem::OpenSubfolder(const platform::OpenFolder&, const std::string&, platform::Side,
                                    platform::OpenFolder&, platform::FsError& error) {
  return Missing(error);
}

bool PlainFileSystem::ListOpenFolder(const platform::OpenFolder&, platform::ListDetail,
                                     platform::FolderListing&, platform::FsError& error) {
  return Missing(error);
}

bool PlainFileSystem::StatEntry(const platform::OpenFolder&, const std::string&, platform::Side,
                                platform::FileStatus&, platform::FsError& error) {
  return Missing(error);
}

bool PlainFileSystem::CopyEntry(const platform::OpenFolder&, const std::string&,
                                const platform::OpenFolder&, const std::string&, platform::CopyMode,
                                platform::CopyOutcome&, platform::FsError& error) {
  return Missing(error);
}

}  // namespace fuzz
