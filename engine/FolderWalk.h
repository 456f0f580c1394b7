// The walk over the source tree for the five operations: each folder's line,
// its files through the filters and the per-file step, its note, the pause
// after the first copying folder, then its subfolders, depth first.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/OperationContext.h"
#include "engine/ReportWording.h"

namespace engine {

class FolderWalk {
 public:
  // Takes what stays fixed for the run from ctx: the roots, the folded skip list,
  // today's day number and the time zone (a run that passes midnight keeps the
  // day it started on), the target drive.
  explicit FolderWalk(OperationContext& ctx);

  // Walks strFolder (the source root for a run) and the subfolders to be visited.
  // Returns when the tree is done, blnStop is set, or the search pass of
  // check-for-file has found its file.
  void ProcessFolder(const std::string& strFolder);

 private:
  // How the per-file step ends for the walk.
  enum class FileStepEnd { NextFile, LeaveMainPass, EndFolderCall };

  // What is known of the folder's parallel target folder; checked at most once.
  enum class TargetFolder { Unknown, Existed, Missing, Created };

  // The state of one ProcessFolder call that the per-file step shares.
  struct FolderState {
    std::string strFolder;     // with its trailing separator
    std::string targetFolder;  // the parallel folder in the target tree
    std::int32_t lngNumFiles = 0;
    std::int32_t lngNumNewFiles = 0;
    std::int32_t lngNumModifiedFiles = 0;
    std::int32_t lngNumFilesCopied = 0;
    double dblFreeSpace = -1;  // the target drive's free bytes once measured
    bool blnFolderLineWritten = false;
    TargetFolder target = TargetFolder::Unknown;
  };

  // Folder steps (engine/FolderWalk.cpp).
  void ShowFolderPair(const FolderState& folder);
  bool PreScan(const FolderState& folder, const platform::FolderListing& listing);
  void WriteFolderLine(FolderState& folder);
  bool MainPass(FolderState& folder, const platform::FolderListing& listing);
  void WriteFolderSummary(const FolderState& folder);
  void PauseAfterFirstCopy(const FolderState& folder);
  void VisitSubfolders(const FolderState& folder, const platform::FolderListing& listing);
  bool FilePasses(const std::string& path) const;
  bool IsOnWalkPath(const platform::FolderListing& listing) const;
  // A folder whose listing was refused in check-backup-state or a back-up.
  void ReportRefusedFolder(const FolderState& folder, const platform::FsError& error);
  // The folder-level failure handler for a failure other than a refused access.
  void HandleFolderFailure(const FolderState& folder, const platform::FsError& error);
  bool Yield();  // processes pending window messages; true when blnStop is set

  // The per-file step (engine/FileStep.cpp) and its failure paths
  // (engine/FileStepFailures.cpp). S is the source path, T the target path.
  FileStepEnd ProcessFile(FolderState& folder, const std::string& S,
                          const platform::FileEntry& source);
  bool Classify(FolderState& folder, const std::string& S, const platform::FileEntry& source,
                bool targetExists, const platform::FileStatus& target);
  bool TargetFileStatus(FolderState& folder, const std::string& T, platform::FileStatus& status);
  void WriteFileLine(FolderState& folder, const std::string& S, int message);
  bool OversizedSystemOrSwapFile(const std::string& S, std::int64_t size);
  void CopyTheFile(FolderState& folder, const std::string& S, const std::string& T, bool& copied);
  void ReportCopied(std::int64_t copiedSize);
  void LineBreakFix();
  FileStepEnd TargetDriveFull();
  FileStepEnd InsufficientSpace(const std::string& S, std::int64_t size);
  FileStepEnd TargetFolderNotCreated(const std::string& F);
  FileStepEnd ReadOnlyTarget(const std::string& T);
  FileStepEnd CopyFailed(const std::string& S);

  OperationContext& ctx_;
  ReportWording wording_;
  std::vector<std::string> foldedFragments_;
  long todayJdn_ = 0;
  long secondsWest_ = 0;
  std::string targetDrive_;
  std::vector<std::pair<dev_t, ino_t>> walkPath_;  // folders being walked, for link loops
  std::string sourcePath_;                         // reused path buffers: no allocation per file
  std::string targetPath_;
};

}  // namespace engine
