// The walk over the source tree for the five operations: each folder's line,
// its files through the filters and the per-file step, its note, the pause
// after the first copying folder, then its subfolders, depth first.
//
// Folders are held open while they are walked, the source folder and its
// parallel target folder, and every entry is named relative to them: a path
// may be longer than the system allows, and no link in the target is followed.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/OperationContext.h"
#include "engine/ProgressLabels.h"
#include "engine/ReportWording.h"
#include "engine/TargetFreeSpace.h"
#include "engine/TargetLookAhead.h"
#include "engine/TargetNames.h"
#include "engine/WalkFilters.h"

namespace engine {

class FolderWalk {
 public:
  // Takes what stays fixed for the run from ctx: the roots, the folded skip list,
  // today's day number and the time zone (a run that passes midnight keeps the
  // day it started on), the target drive, the target's identity and the moment
  // the run started (older unfinished copies are an earlier run's).
  explicit FolderWalk(OperationContext& ctx);

  // Walks strFolder (the source root for a run) and the subfolders to be visited.
  // Returns when the tree is done, blnStop is set, or the search pass of
  // check-for-file has found its file.
  void ProcessFolder(const std::string& strFolder);

 private:
  // How the per-file step ends for the walk.
  enum class FileStepEnd { NextFile, LeaveMainPass, EndFolderCall };

  // What is known of the folder's parallel target folder; looked at once.
  enum class TargetFolder { Unknown, Existed, Missing, Created, Link };

  // What the target holds at a file's name.
  enum class TargetKind { None, File, Link, Other, CaseTwin };
  struct TargetEntry {
    TargetKind kind = TargetKind::None;
    platform::FileStatus status;
    std::string twin;  // CaseTwin: the source file whose copy holds the name
  };

  // The state of one ProcessFolder call that the per-file step shares.
  struct FolderState {
    FolderState* parent = nullptr;
    std::string name;          // in the parent folder ("" for the root)
    std::string strFolder;     // with its trailing separator
    std::string targetFolder;  // the parallel folder in the target tree
    std::int32_t lngNumFiles = 0;
    std::int32_t lngNumNewFiles = 0;
    std::int32_t lngNumModifiedFiles = 0;
    std::int32_t lngNumFilesCopied = 0;
    double dblFreeSpace = -1;  // the target drive's free bytes once checked against
    bool blnFolderLineWritten = false;
    platform::OpenFolder source;
    bool throughLink = false;                                 // reached through a symbolic link
    const std::vector<platform::FileEntry>* files = nullptr;  // during the main pass
    TargetFolder target = TargetFolder::Unknown;
    platform::OpenFolder targetOpen;
    bool targetNamesKnown = false;
    TargetNames targetNames;           // what the target folder held when reached
    bool targetMayHoldFolders = true;  // false once its listing showed none
    bool lookAheadPending = false;     // its target is being read beside the walk
  };

  // Folder steps (engine/FolderWalk.cpp).
  void WalkFolder(FolderState& folder);
  void ListAndWalk(FolderState& folder);
  bool OpenSource(FolderState& folder, platform::FsError& error);
  // The target folder itself, or a folder inside it reached through a link.
  bool IsLeftOut(const FolderState& folder);
  bool PreScan(const FolderState& folder, const platform::FolderListing& listing);
  void WriteFolderLine(FolderState& folder);
  bool MainPass(FolderState& folder, const platform::FolderListing& listing);
  void WriteFolderSummary(const FolderState& folder);
  void PauseAfterFirstCopy(const FolderState& folder);
  void VisitSubfolders(FolderState& folder, const platform::FolderListing& listing);
  bool FilePasses(const std::string& path) const;
  bool IsOnWalkPath(const platform::OpenFolder& folder) const;
  // A folder whose listing was refused in check-backup-state or a back-up.
  void ReportRefusedFolder(const FolderState& folder, const platform::FsError& error);
  // The folder's "cannot access" line with the error, on a line of its own.
  void WriteCannotAccess(const FolderState& folder, const platform::FsError& error);
  // The folder-level failure handler for a failure other than a refused access.
  void HandleFolderFailure(const FolderState& folder, const platform::FsError& error);
  bool Yield();  // processes pending window messages; true when blnStop is set

  // The target side (engine/TargetFolders.cpp): the parallel folder opened when
  // first needed (in a copying run with its unfinished copies removed), created
  // with its missing levels, and what it holds at a name.
  bool OpenTarget(FolderState& folder);
  enum class Creation { Done, Failed, Link };
  // culprit: the target folder that could not be made, or the link in its way.
  Creation CreateTarget(FolderState& folder, std::string& culprit);
  void LookAheadAtTarget(FolderState& folder);
  void DropLookAhead(FolderState& folder);
  void UseTargetReading(FolderState& folder, TargetReading reading);
  void ReadTargetNames(FolderState& folder);
  void UseTargetListing(FolderState& folder, platform::FolderListing listing);
  void RemoveLeftovers(FolderState& folder, platform::FolderListing& listing);
  bool RemoveLeftover(FolderState& folder, const std::string& name);
  TargetEntry LookUpTarget(FolderState& folder, const std::string& name);
  TargetEntry LookUpOtherCase(FolderState& folder, const std::string& name);
  TargetEntry StatTarget(const FolderState& folder, const std::string& name);
  std::string EarlierCaseTwin(const FolderState& folder, const std::string& name) const;

  // The per-file step (engine/FileStep.cpp) and its failure paths
  // (engine/FileStepFailures.cpp). S is the source path, T the target path.
  FileStepEnd ProcessFile(FolderState& folder, const std::string& S,
                          const platform::FileEntry& source);
  bool Classify(FolderState& folder, const std::string& S, const platform::FileEntry& source,
                const TargetEntry& target);
  void WriteFileLine(FolderState& folder, const std::string& S, int message);
  bool OversizedSystemOrSwapFile(const std::string& S, std::int64_t size);
  FileStepEnd CopyTheFile(FolderState& folder, const std::string& S, const std::string& T,
                          const std::string& name, bool replace);
  void NoteTimesNotKept();
  FileStepEnd TargetDriveFull();
  FileStepEnd InsufficientSpace(const std::string& S, std::int64_t size);
  FileStepEnd TargetFolderNotCreated(const std::string& F);
  FileStepEnd TargetFolderIsLink(const std::string& F);
  FileStepEnd ReadOnlyTarget(const std::string& T);
  FileStepEnd CopyFailed(const std::string& S, const std::string& line, const std::string& reason);
  FileStepEnd SourceNotCopied(const std::string& S, const platform::FsError& error);
  FileStepEnd TargetNotWritten(const std::string& S, const std::string& T,
                               const std::string& reason);

  OperationContext& ctx_;
  ReportWording wording_;
  std::string targetDrive_;
  TargetFreeSpace freeSpace_;
  ProgressLabels progress_;
  SkipFragments skip_;
  IncludedFolders included_;
  long todayJdn_ = 0;
  long secondsWest_ = 0;
  bool targetKnown_ = false;  // the target root's identity below could be read
  dev_t targetDevice_ = 0;
  ino_t targetInode_ = 0;
  timespec runStart_{};
  bool timesNoteWritten_ = false;
  std::vector<std::pair<dev_t, ino_t>> walkPath_;  // folders being walked, for link loops
  std::string sourcePath_;                         // reused path buffers: no allocation per file
  std::string targetPath_;
  TargetLookAhead lookAhead_;
};

}  // namespace engine
