// SPDX-License-Identifier: GPL-3.0-or-later
// A fault seam for tests: a FileSystem that forwards to a real one and fails
// chosen operations with a chosen errno, e.g.
//   FaultyFileSystem faulty(real);
//   faulty.FailCopy("/src/a.txt", ENOSPC);                // the copy of that source fails
//   faulty.FailCopyAfter("/src/a.txt", 4096, EIO);        // fails after 4096 bytes written
//   faulty.Fail(FsOperation::ListFolder, EACCES, "/src/x/");  // that listing is refused
//   faulty.SetFreeSpace(0, 1000000);                      // the disk reads as full
//   faulty.DuringCopy("/src/a.txt", 4096, [] { ... });    // another program at work meanwhile
//   faulty.RefuseTargetPermissions(EPERM);                // a FAT disk's fchmod
//   faulty.FoldCaseIn("/tgt/");                           // a case-insensitive target folder
//   faulty.Fail(FsOperation::WriteLine, ENOSPC, "/logs/*");  // a line file on a full disk
//   faulty.CopyInSteps(4096);                             // copy progress every 4096 bytes
// An operation on an entry of an open folder matches the folder's path followed
// by the entry's name; a copy matches its source path.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/PreparedCopies.h"
#include "platform/TargetCopy.h"

namespace platform {

enum class FsOperation {
  ListFolder,    // ListFolder, ListOpenFolder
  Stat,          // Stat, StatEntry
  CreateFolder,  // CreateFolder, CreateSubfolder
  CopyFile,      // CopyEntry
  WriteTextFile,
  ReadTextFile,
  DeleteFile,
  SetPermissions,
  FreeSpace,
  OpenFolder,  // OpenFolderPath, OpenSubfolder
  RenameFile,
  RemoveLeftover,
  FlushFileSystem,
  WriteLine,      // LineOutput::WriteLine of a file that CreateLineFile opened
  CloseLineFile,  // LineOutput::Close of such a file
  FlushCopy,      // the flush of a copy before its name (matched by its source path)
};
inline constexpr std::size_t kFsOperationCount = 16;

class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& real) : real_(real) {}

  // Fails the operation with systemError. path "" matches every path, a path
  // ending in '*' every path that begins with what precedes it (for a copy the
  // source path is matched); nthCall 0 fails every matching call, n > 0 only
  // the n-th matching call (counting from 1).
  FaultyFileSystem& Fail(FsOperation operation, int systemError, std::string path = "",
                         int nthCall = 0);
  // The copy of that source really starts and fails with systemError before its
  // first byte (FailCopy) or after bytesWritten bytes, as a disk that fills up or a
  // read error would; the copy itself tells the side that failed.
  FaultyFileSystem& FailCopy(std::string sourcePath, int systemError, int nthCall = 0);
  FaultyFileSystem& FailCopyAfter(std::string sourcePath, std::int64_t bytesWritten,
                                  int systemError, int nthCall = 0);
  // Runs action in every attempt at copying that source once bytesWritten bytes are written.
  FaultyFileSystem& DuringCopy(std::string sourcePath, std::int64_t bytesWritten,
                               std::function<void()> action);
  // Runs action with the path before every text file is written: another
  // program that gets there first.
  FaultyFileSystem& BeforeWriteTextFile(std::function<void(const std::string& path)> action);
  // Runs action with the copy's path before each copy is read back to be
  // compared with its source: a disk that gives back other bytes than it took.
  FaultyFileSystem& BeforeCompare(std::function<void(const std::string& copyPath)> action);
  // What a target file system without permission bits or times answers (every copy).
  FaultyFileSystem& RefuseTargetPermissions(int systemError);
  FaultyFileSystem& RefuseTargetTimes(int systemError);
  // The target cannot make unnamed files (O_TMPFILE), as FAT or FUSE cannot
  // (for copies and for text files alike).
  FaultyFileSystem& RefuseUnnamedFiles();
  // The target is taken for a FUSE or network file system: each copy is flushed.
  FaultyFileSystem& TreatTargetAsRemote();
  // Tells `step` the copy steps of every copy ("flush", "place"), with its source path.
  FaultyFileSystem& OnCopySteps(
      std::function<void(const std::string& sourcePath, std::string_view step)> step);
  // Every file system may round or shift times, as FAT, exFAT or a share may.
  FaultyFileSystem& RoundTimes();
  // Target entries whose names hold one of the characters cannot be made.
  FaultyFileSystem& RefuseTargetNames(std::string characters, int systemError);
  // Names in that target folder compare ignoring (ASCII) case, as on FAT or exFAT.
  FaultyFileSystem& FoldCaseIn(std::string folderPath);
  // Copies go in steps of this many bytes, so that a small file takes several.
  FaultyFileSystem& CopyInSteps(std::int64_t bytes);
  // FreeSpace then answers these values (unless a FreeSpace fault matches).
  FaultyFileSystem& SetFreeSpace(std::uint64_t freeBytes, std::uint64_t totalBytes);
  void ClearFaults();

  // Calls made of an operation so far, failed ones included.
  int Calls(FsOperation operation) const;
  // Copies that were made ahead of their turn and given their names in it.
  int PlacedAhead() const { return placedAhead_; }

  bool ListFolder(const std::string& folder, ListDetail detail, FolderListing& listing,
                  FsError& error) override;
  bool Stat(const std::string& path, FileStatus& status, FsError& error) override;
  bool CreateFolder(const std::string& path, FsError& error) override;
  bool WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                     LineBreak lineBreak, FsError& error,
                     const TextFileOptions& options = {}) override;
  std::unique_ptr<LineOutput> CreateLineFile(const std::string& path, LineFileMode mode,
                                             FsError& error) override;
  bool ReadTextFile(const std::string& path, std::string& text, FsError& error,
                    std::size_t maxBytes = SIZE_MAX) override;
  bool DeleteFile(const std::string& path, FsError& error) override;
  bool RenameFile(const std::string& from, const std::string& to, FsError& error) override;
  bool FreeSpace(const std::string& path, std::uint64_t& freeBytes, std::uint64_t& totalBytes,
                 FsError& error) override;
  std::string MountPointOf(const std::string& path) override { return real_.MountPointOf(path); }
  bool IsMountPoint(const std::string& path) override { return real_.IsMountPoint(path); }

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
  std::size_t PreparedCopiesHeld() const override { return prepared_.Held(); }
  void DiscardPreparedCopies() override {
    prepared_.Discard();
    real_.DiscardPreparedCopies();
  }
  void DiscardPreparedCopiesOf(const OpenFolder& source) override { prepared_.DiscardOf(source); }
  void CopyInThreads(std::size_t threads) override { prepared_.SetThreads(threads); }
  LeftoverRemoval RemoveLeftover(const OpenFolder& folder, const std::string& name,
                                 const std::string& keepAs, const timespec& changedBefore,
                                 FsError& error) override;
  bool IsWithin(const OpenFolder& folder, dev_t device, ino_t inode) override {
    return real_.IsWithin(folder, device, inode);
  }
  bool FlushFileSystem(const OpenFolder& folder, FsError& error) override;
  ContentMatch CompareContents(const std::string& sourcePath, const std::string& copyPath,
                               FsError& error) override;
  void JournalTemporaryFiles(TemporaryJournal* journal) override {
    naming_.journal = journal;
    real_.JournalTemporaryFiles(journal);
  }
  void KeepVersions(VersionsFolder* versions) override {
    naming_.versions = versions;
    real_.KeepVersions(versions);
  }
  // The end of a walk (nullptr) also forgets the faults drawn for copies it
  // prepared and never came to.
  void WatchCopies(CopyProgress* watcher) override {
    naming_.watcher = watcher;
    real_.WatchCopies(watcher);
    if (watcher == nullptr) drawn_.clear();
  }
  bool FlushesEachCopy(const OpenFolder& folder) override {
    return remoteTarget_ || real_.FlushesEachCopy(folder);
  }
  bool KeepsExactTimes(const OpenFolder& folder) override {
    return !timesRounded_ && real_.KeepsExactTimes(folder);
  }

 private:
  class FaultyLineFile;

  struct Fault {
    FsOperation operation;
    int systemError;
    std::string path;
    int nthCall;
    std::int64_t bytesWritten;  // -1: fail before the operation starts
    int matches = 0;
  };
  struct CopyAction {
    std::string sourcePath;
    std::int64_t bytesWritten;
    std::function<void()> action;
  };

  // Counts the call; the fault that fires for it, if any.
  const Fault* Check(FsOperation operation, const std::string& path);
  // The faults of a copy of that source, or nullopt for a plain copy.
  std::optional<CopyFaults> CopyFaultsFor(const std::string& sourcePath);
  // The same, drawn once for each copy however often it is prepared: a copy
  // prepared ahead and discarded meets the faults it drew when it is made.
  std::optional<CopyFaults> DrawCopyFaults(const std::string& sourcePath);
  bool NameRefused(const std::string& name, FsError& error) const;
  bool FoldsCase(const OpenFolder& folder) const;
  // The entry of a case-folding folder whose name differs from `name` only in case.
  std::string OtherCaseEntry(const OpenFolder& folder, const std::string& name);

  FileSystem& real_;
  TemporaryNaming naming_;
  std::vector<Fault> faults_;
  std::vector<CopyAction> copyActions_;
  std::function<void(const std::string&)> beforeWriteText_;
  std::function<void(const std::string&)> beforeCompare_;
  std::function<void(const std::string&, std::string_view)> copySteps_;
  int permissionsError_ = 0;
  int timesError_ = 0;
  bool unnamedFilesRefused_ = false;
  bool remoteTarget_ = false;
  bool timesRounded_ = false;
  std::int64_t stepBytes_ = 0;
  std::string refusedCharacters_;
  int refusedNameError_ = 0;
  std::vector<std::string> foldingFolders_;
  std::array<int, kFsOperationCount> calls_{};
  int placedAhead_ = 0;
  std::optional<std::pair<std::uint64_t, std::uint64_t>> freeSpace_;
  std::map<std::string, std::optional<CopyFaults>> drawn_;  // by source path, not yet used
  PreparedCopies prepared_;
};

}  // namespace platform
