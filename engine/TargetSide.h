// SPDX-License-Identifier: GPL-3.0-or-later
// The target side of the walk: each source folder's parallel target folder,
// opened relative to its parent's when a file first needs it and created with
// its missing levels when a file is copied into it, and what it holds at a
// name. Where a thread can read it beside the walk, it is read while the walk
// reads the source folder. In a copying run the unfinished copies an earlier
// run left there are removed on the way.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "engine/FolderState.h"
#include "engine/OperationContext.h"
#include "engine/TargetFlushes.h"
#include "platform/TemporaryJournal.h"

namespace engine {

// What the target holds at a file's name.
enum class TargetKind { None, File, Link, Other, CaseTwin };
struct TargetEntry {
  TargetKind kind = TargetKind::None;
  platform::FileStatus status;
  std::string twin;  // CaseTwin: the source file whose copy holds the name
};

class TargetSide {
 public:
  // runStart: the moment the run started; older unfinished copies are an
  // earlier run's. journal: the temporary files earlier runs left recorded,
  // which alone are removed (none without a journal). flushes: told of every
  // write into the target (none in a run that only reads). lookAhead: reads
  // target folders ahead of the walk.
  TargetSide(OperationContext& ctx, timespec runStart, const platform::TemporaryJournal* journal,
             TargetFlushes* flushes, FolderLookAhead& lookAhead);

  // Called before anything is written into the target.
  void Writing() {
    if (flushes_ != nullptr) flushes_->Writing();
  }

  // The folder's target opened when first needed; true when it exists.
  bool Open(FolderState& folder);
  enum class Creation { Done, Failed, Link };
  // culprit: the target folder that could not be made, or the link in its way.
  Creation Create(FolderState& folder, std::string& culprit);
  // The folder's target read beside the walk where a thread can: the root's
  // asked for, a subfolder's found among those its parent asked for.
  void LookAhead(FolderState& folder);
  // Drops a reading that the folder's call did not need.
  void DropLookAhead(FolderState& folder);
  // Asks for the targets of the subfolders the walk will visit, by their names
  // in its order, to be read beside it.
  void LookAheadSubfolders(FolderState& folder, std::vector<std::string> names);
  // Drops what the subfolders' calls did not take; called before the folder's
  // target is closed.
  void DropSubfoldersAhead(FolderState& folder);
  TargetEntry LookUp(FolderState& folder, const std::string& name);
  // The source file before `name` in this folder whose name differs from it
  // only in case, or "".
  std::string EarlierCaseTwin(const FolderState& folder, const std::string& name) const;

 private:
  void UseReading(FolderState& folder, FolderReading reading);
  void ReadNames(FolderState& folder);
  void UseListing(FolderState& folder, platform::FolderListing listing);
  void RemoveLeftovers(FolderState& folder, platform::FolderListing& listing);
  bool RemoveLeftover(FolderState& folder, const std::string& name);
  TargetEntry LookUpOtherCase(FolderState& folder, const std::string& name);
  TargetEntry Stat(const FolderState& folder, const std::string& name);

  OperationContext& ctx_;
  timespec runStart_;
  const platform::TemporaryJournal* journal_;
  TargetFlushes* flushes_;
  FolderLookAhead& lookAhead_;
};

}  // namespace engine
