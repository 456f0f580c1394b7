// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over the source tree for the five operations: each folder's line,
// its files through the filters and the per-file step (engine/FileStep), its
// note, the pause after the first copying folder, then its subfolders, depth
// first. The parallel target folders are engine/TargetSide's.
//
// Folders are held open while they are walked, the source folder and its
// parallel target folder, and every entry is named relative to them: a path
// may be longer than the system allows, and no link in the target is followed.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/CopySteps.h"
#include "engine/FileStep.h"
#include "engine/FolderLookAhead.h"
#include "engine/FolderState.h"
#include "engine/OperationContext.h"
#include "engine/ProgressLabels.h"
#include "engine/ReportWording.h"
#include "engine/SourceAhead.h"
#include "engine/TargetFreeSpace.h"
#include "engine/TargetIdentity.h"
#include "engine/TargetSide.h"
#include "engine/VersionsRoom.h"
#include "engine/WalkFilters.h"

namespace engine {

class FolderWalk {
 public:
  // Takes what stays fixed for the run from ctx: the roots, the folded skip list,
  // today's day number and the time zone (a run that passes midnight keeps the
  // day it started on), the target drive, the target's identity and the moment
  // the run started (older unfinished copies are an earlier run's). A copying
  // run hands on the journal of its target's temporary files: the leftovers of
  // earlier runs are known by it alone, the reading that adds up what it will
  // copy gives the progress its totals, and the flushes of its target are told
  // of every write into it.
  // Where it keeps previous copies, the oldest of them make room on a full target.
  explicit FolderWalk(OperationContext& ctx, const platform::TemporaryJournal* journal = nullptr,
                      const RunTotalsReading* totals = nullptr, TargetFlushes* flushes = nullptr,
                      const platform::VersionsFolder* versions = nullptr);

  // Walks strFolder (the source root for a run) and the subfolders to be visited.
  // Returns when the tree is done, blnStop is set, or the search pass of
  // check-for-file has found its file.
  void ProcessFolder(const std::string& strFolder);

 private:
  void WalkFolder(FolderState& folder);
  void ListAndWalk(FolderState& folder);
  bool OpenSource(FolderState& folder, platform::FsError& error);
  // The target folder itself, or a folder inside it reached through a link.
  bool IsLeftOut(const FolderState& folder);
  bool PreScan(const FolderState& folder, const platform::FolderListing& listing);
  void WriteFolderLine(FolderState& folder);
  bool MainPass(FolderState& folder, const platform::FolderListing& listing);
  bool MainPassFiles(FolderState& folder, const std::vector<platform::FileEntry>& files);
  static bool TargetIsOpen(const FolderState& folder);
  static const platform::OpenFolder* OpenTargetAbove(const FolderState* folder);
  static const platform::OpenFolder* NewFoldersGoInto(const FolderState& parent);
  bool IsCopiedAhead(FolderState& folder, const std::string& path, const platform::FileEntry& file);
  std::size_t PrepareCopies(FolderState& folder, const std::vector<platform::FileEntry>& files,
                            std::size_t from);
  // A folder listed ahead of its turn, with the copies of its files prepared;
  // what its opening or its listing met is told in its turn.
  struct ListedAhead {
    std::string strFolder;
    FolderReading reading;
    std::size_t preparedUntil = 0;
  };
  std::size_t CollectAhead(const std::string& strFolder,
                           const std::vector<platform::FileEntry>& files, std::size_t from,
                           FolderState* folder, std::vector<platform::AheadEntry>& entries);
  void ListAhead(FolderState& folder);
  const platform::FolderEntry* NextFolder(FolderState& folder, FolderState*& parent);
  bool WillWalk(const FolderState& parent, const platform::FolderEntry& subfolder) const;
  bool TakeListedAhead(FolderState& folder, ListedAhead& taken);
  void DropListedAhead();
  void DropListedAheadBelow(const FolderState& folder);
  void WriteFolderSummary(const FolderState& folder);
  void ReportBrokenLinks(FolderState& folder, const platform::FolderListing& listing);
  void PauseAfterFirstCopy(const FolderState& folder);
  bool IsVersionsFolder(const FolderState& folder, const std::string& name) const;
  bool Enters(const FolderState& folder, const platform::FolderEntry& subfolder,
              const std::string& path) const;
  std::vector<std::string> SubfoldersEntered(const FolderState& folder,
                                             const platform::FolderListing& listing,
                                             std::size_t from) const;
  bool WalksSubfolders(const FolderState& folder) const;
  void VisitSubfolders(FolderState& folder, const platform::FolderListing& listing);
  bool FilePasses(const std::string& path) const;
  bool IsOnWalkPath(const platform::OpenFolder& folder) const;
  bool Yield();  // processes pending window messages; true when blnStop is set

  OperationContext& ctx_;
  ReportWording wording_;
  std::string targetDrive_;
  TargetFreeSpace freeSpace_;
  ProgressLabels progress_;
  SkipFragments skip_;
  IncludedFolders included_;
  TargetIdentity targetRoot_;
  std::vector<std::pair<dev_t, ino_t>> walkPath_;  // folders being walked, for link loops
  std::string sourcePath_;                         // reused path buffer: no allocation per file
  std::string aheadPath_;                          // the same for the files looked at ahead
  std::optional<ListedAhead> listedAhead_;         // the folder the walk comes to next
  std::uint64_t foldersReached_ = 0;               // the next folder's number in the walk's order
  FolderLookAhead lookAhead_;                      // both sides' folders read ahead of the walk
  SourceAhead sourceAhead_;
  TargetSide target_;
  VersionsRoom room_;
  FileStep fileStep_;
  CopySteps copySteps_;
};

}  // namespace engine
