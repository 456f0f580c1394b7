// SPDX-License-Identifier: GPL-3.0-or-later
// A file system for the fuzz targets that touches no disk: every path names a
// writable folder, nothing else exists. The inputs name any path they like, and
// a setup's folder rules write a probe file into the target.
#pragma once

#include "platform/FileSystem.h"

namespace fuzz {

class PlainFileSystem final : public platform::FileSystem {
 public:
  bool ListFolder(const std::string&, platform::ListDetail, platform::FolderListing& listing,
                  platform::FsError& error) override;
  bool Stat(const std::string& path, platform::FileStatus& status,
            platform::FsError& error) override;
  bool CreateFolder(const std::string&, platform::FsError&) override { return true; }
  bool WriteTextFile(const std::string&, const std::vector<std::string>&, platform::LineBreak,
                     platform::FsError&, const platform::TextFileOptions& = {}) override {
    return true;
  }
  bool ReadTextFile(const std::string&, std::string&, platform::FsError& error,
                    std::size_t = SIZE_MAX) override;
  bool DeleteFile(const std::string&, platform::FsError&) override { return true; }
  bool RenameFile(const std::string&, const std::string&, platform::FsError&) override {
    return true;
  }
  bool FreeSpace(const std::string&, std::uint64_t& freeBytes, std::uint64_t& totalBytes,
                 platform::FsError&) override;
  std::string MountPointOf(const std::string& path) override { return path.empty() ? "" : "/"; }
  bool IsMountPoint(const std::string& path) override { return path == "/"; }
  bool OpenFolderPath(const std::string&, platform::OpenFolder&, platform::FsError& error) override;
  bool OpenSubfolder(const platform::OpenFolder&, const std::string&, platform::Side,
                     platform::OpenFolder&, platform::FsError& error) override;
  bool ListOpenFolder(const platform::OpenFolder&, platform::ListDetail,
                      platform::FolderListing& listing, platform::FsError& error) override;
  bool StatEntry(const platform::OpenFolder&, const std::string&, platform::Side,
                 platform::FileStatus& status, platform::FsError& error) override;
  bool CreateSubfolder(const platform::OpenFolder&, const std::string&,
                       platform::FsError&) override {
    return true;
  }
  bool CopyEntry(const platform::OpenFolder&, const std::string&, const platform::OpenFolder&,
                 const std::string&, platform::CopyMode, platform::CopyOutcome&,
                 platform::FsError& error) override;
  platform::LeftoverRemoval RemoveLeftover(const platform::OpenFolder&, const std::string&,
                                           const std::string&, const timespec&,
                                           platform::FsError&) override {
    return platform::LeftoverRemoval::Kept;
  }
  bool IsWithin(const platform::OpenFolder&, dev_t, ino_t) override { return false; }
  bool FlushFileSystem(const platform::OpenFolder&, platform::FsError&) override { return true; }
  bool KeepsExactTimes(const platform::OpenFolder&) override { return false; }
};

}  // namespace fuzz
