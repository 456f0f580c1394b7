// The file-system object on POSIX system calls.
#pragma once

#include "platform/FileSystem.h"

namespace platform {

class PosixFileSystem final : public FileSystem {
 public:
  bool ListFolder(const std::string& folder, ListDetail detail, FolderListing& listing,
                  FsError& error) override;
  bool Stat(const std::string& path, FileStatus& status, FsError& error) override;
  bool CreateFolder(const std::string& path, FsError& error) override;
  bool CopyFile(const std::string& source, const std::string& target, FsError& error,
                FileStatus* copied = nullptr) override;
  bool WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                     LineBreak lineBreak, FsError& error) override;
  bool ReadTextFile(const std::string& path, std::string& text, FsError& error) override;
  bool DeleteFile(const std::string& path, FsError& error) override;
  bool SetPermissions(const std::string& path, mode_t permissions, FsError& error) override;
  bool FreeSpace(const std::string& path, std::uint64_t& freeBytes, std::uint64_t& totalBytes,
                 FsError& error) override;
  std::string MountPointOf(const std::string& path) override;
  bool IsMountPoint(const std::string& path) override;
};

}  // namespace platform
