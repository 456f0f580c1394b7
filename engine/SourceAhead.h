// SPDX-License-Identifier: GPL-3.0-or-later
// The source side's folders read ahead of the walk (engine/FolderLookAhead):
// a folder's subfolders asked for as the walk goes into the first of them,
// each taken by its own call in place of opening and listing it there. A
// reading is taken only while it is fresh: after a long copy, a question or a
// pause the folder is read again in its turn, so that what the walk decides
// for its files is never older than a moment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/FolderLookAhead.h"
#include "engine/FolderState.h"

namespace engine {

class SourceAhead {
 public:
  // Reads ahead where the look-ahead runs threads.
  explicit SourceAhead(FolderLookAhead& lookAhead)
      : lookAhead_(lookAhead), enabled_(lookAhead.Running()) {}

  // The folder's reading found among those its parent asked for.
  void Claim(FolderState& folder);
  // The folder's reading, when one was made and is fresh; otherwise nothing,
  // and the folder is read in turn.
  std::optional<FolderReading> Take(FolderState& folder);
  // A subfolder's reading taken before its call, as Claim and Take do.
  std::optional<FolderReading> TakeSubfolder(FolderState& parent, const std::string& name);
  // A reading its call did not take.
  void Drop(FolderState& folder);
  // The subfolders the walk will visit, by their names in its order.
  void AskSubfolders(FolderState& folder, std::vector<std::string> names);
  // What the subfolders' calls did not take; called before the folder closes.
  void ForgetSubfolders(FolderState& folder);

 private:
  std::optional<FolderReading> TakeFresh(FolderLookAhead::Ticket ticket);

  FolderLookAhead& lookAhead_;
  bool enabled_;
};

}  // namespace engine
