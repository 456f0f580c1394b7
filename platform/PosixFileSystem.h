// SPDX-License-Identifier: GPL-3.0-or-later
// The file-system object on POSIX system calls.
#pragma once

#include <utility>

#include "platform/FileSystem.h"
#include "platform/PreparedCopies.h"
#include "platform/ReplacementsAhead.h"
#include "platform/TargetCopy.h"

namespace platform {

class PosixFileSystem final : public FileSystem {
 public:
  explicit PosixFileSystem(NameSortKey sortKey = nullptr) : sortKey_(sortKey) {
    naming_.after = &after_;
  }

  bool ListFolder(const std::string& folder, ListDetail detail, FolderListing& listing,
                  FsError& error) override;
  bool Stat(const std::string& path, FileStatus& status, FsError& error) override;
  bool CreateFolder(const std::string& path, FsError& error) override;
  bool WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                     LineBreak lineBreak, FsError& error,
                     const TextFileOptions& options = {}) override;
  bool ReadTextFile(const std::string& path, std::string& text, FsError& error,
                    std::size_t maxBytes = SIZE_MAX) override;
  bool DeleteFile(const std::string& path, FsError& error) override;
  bool RenameFile(const std::string& from, const std::string& to, FsError& error) override;
  bool FreeSpace(const std::string& path, std::uint64_t& freeBytes, std::uint64_t& totalBytes,
                 FsError& error) override;
  std::string MountPointOf(const std::string& path) override;
  bool IsMountPoint(const std::string& path) override;

  bool OpenFolderPath(const std::string& path, OpenFolder& folder, FsError& error) override;
  bool OpenSubfolder(const OpenFolder& parent, const std::string& name, Side side,
                     OpenFolder& folder, FsError& error) override;
  bool ListOpenFolder(const OpenFolder& folder, ListDetail detail, FolderListing& listing,
                      FsError& error) override;
  bool StatEntry(const OpenFolder& folder, const std::string& name, Side side, FileStatus& status,
                 FsError& error) override;
  bool CreateSubfolder(const OpenFolder& parent, const std::string& name, FsError& error) override;
  bool CopyEntry(const OpenFolder& source, const std::string& sourceName, const OpenFolder& target,
                 const std::string& targetName, CopyMode mode, CopyOutcome& outcome,
                 FsError& error) override;
  void PrepareCopies(const OpenFolder& source, const OpenFolder& target, AheadInto into,
                     const std::vector<AheadEntry>& entries) override;
  std::size_t PreparedCopiesHeld() const override;
  void DiscardPreparedCopies() override;
  void DiscardPreparedCopiesOf(const OpenFolder& source) override;
  void CopyInThreads(std::size_t threads) override;
  void BeginReplacementsAhead() override { ahead_.Begin(); }
  bool AwaitFirstReplacement() override { return ahead_.AwaitFirstReplacement(); }
  AheadAnswer ReplaceAhead(std::shared_ptr<const OpenFolder> source,
                           std::shared_ptr<const OpenFolder> target, const std::string& name,
                           std::int64_t size, std::uint64_t folder) override {
    return ahead_.Add(std::move(source), std::move(target), name, size, folder);
  }
  void WalkReaches(std::uint64_t folder) override { ahead_.WalkReaches(folder); }
  void EndReplacementsAhead() override { ahead_.End(); }
  LeftoverRemoval RemoveLeftover(const OpenFolder& folder, const std::string& name,
                                 const std::string& keepAs, const timespec& changedBefore,
                                 FsError& error) override;
  bool IsWithin(const OpenFolder& folder, dev_t device, ino_t inode) override;
  bool FlushFileSystem(const OpenFolder& folder, FsError& error) override;
  bool FlushesEachCopy(const OpenFolder& folder) override;
  // Either waits first for what earlier copies left to do beside the walk.
  void JournalTemporaryFiles(TemporaryJournal* journal) override;
  void KeepVersions(VersionsFolder* versions) override;
  void WatchCopies(CopyProgress* watcher) override { naming_.watcher = watcher; }
  bool KeepsExactTimes(const OpenFolder& folder) override;
  std::unique_ptr<BackgroundFlush> FlushInBackground(const OpenFolder& folder,
                                                     std::chrono::milliseconds interval) override;
  // Every call keeps its state on the caller's stack or in thread-local storage.
  bool ReadsFoldersInParallel() const override { return true; }

 private:
  void SortByName(FolderListing& listing) const;

  NameSortKey sortKey_;
  BackgroundJobs after_;  // before naming_, which points at it
  TemporaryNaming naming_;
  PreparedCopies prepared_;
  mutable ReplacementsAhead ahead_;
};

}  // namespace platform
