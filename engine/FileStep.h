// SPDX-License-Identifier: GPL-3.0-or-later
// The per-file step: classify, guard and copy one source file, keeping the
// counts and the progress labels. Each file costs one look at its target at
// most (none where the target folder's listing shows the name is free); the
// source's size and time come from the folder listing.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/FileStepFailures.h"
#include "engine/FolderState.h"
#include "engine/OperationContext.h"
#include "engine/ProgressLabels.h"
#include "engine/ReportWording.h"
#include "engine/TargetFreeSpace.h"
#include "engine/TargetSide.h"
#include "engine/VersionsRoom.h"

namespace engine {

class FileStep {
 public:
  // Takes today's day number and the time zone from ctx: a run that passes
  // midnight keeps the day it started on.
  FileStep(OperationContext& ctx, ReportWording& wording, ProgressLabels& progress,
           TargetFreeSpace& freeSpace, TargetSide& target, VersionsRoom& room);

  // One file of the folder's main pass; S is its source path.
  FileStepEnd ProcessFile(FolderState& folder, const std::string& S,
                          const platform::FileEntry& source);
  // How ProcessFile will copy the file, as far as the target's listing tells
  // (as a new file, or over its previous copy), or nullopt when it will not;
  // decided as ProcessFile decides, without a word in the report. The free
  // space is left to the file's turn.
  std::optional<platform::CopyMode> CopyModeAhead(FolderState& folder, const std::string& S,
                                                  const platform::FileEntry& source);
  // The same for a file of a folder whose target folder is not there:
  // whether it will be copied, as a new file.
  bool CopiedIntoNewFolder(const std::string& S, const platform::FileEntry& source) const;

 private:
  bool Classify(FolderState& folder, const std::string& S, const platform::FileEntry& source,
                const TargetEntry& target);
  bool IsModified(FolderState& folder, const platform::FileEntry& source,
                  const TargetEntry& target);
  bool KeepExactTimes(const FolderState& folder);
  bool InDateRange(const platform::FileEntry& source) const;
  void WriteFileLine(FolderState& folder, const std::string& S, int message);
  bool OversizedSystemOrSwapFile(const std::string& S, std::int64_t size);
  int SystemOrSwapMessage(const std::string& S, std::int64_t size) const;
  bool InWindowsFolder(const std::string& lowerPath) const;
  FileStepEnd CopyTheFile(FolderState& folder, const std::string& S, const std::string& T,
                          const std::string& name, bool replace);
  std::optional<double> FreeSpaceFor(std::int64_t size);
  void NoteTimesNotKept();

  OperationContext& ctx_;
  ReportWording& wording_;
  ProgressLabels& progress_;
  TargetFreeSpace& freeSpace_;
  TargetSide& target_;
  VersionsRoom& room_;
  FileStepFailures failures_;
  long todayJdn_ = 0;
  long secondsWest_ = 0;
  bool timesNoteWritten_ = false;
  // Whether the file systems of a source and a target device both keep times
  // exactly, for the last pair asked: a device is one file system, so its
  // folders need not each ask again.
  struct ExactTimesOf {
    dev_t source = 0;
    dev_t target = 0;
    bool exact = false;
  };
  std::optional<ExactTimesOf> exactTimes_;
  std::string targetPath_;  // reused path buffer: no allocation per file
};

}  // namespace engine
