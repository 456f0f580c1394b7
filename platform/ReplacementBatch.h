// SPDX-License-Identifier: GPL-3.0-or-later
// Copies that replace previous ones in one target folder, written ahead of
// their turn and flushed together (one fdatasync each, from a few threads at
// once, so that the disk takes them in one go rather than one after another).
// Each is renamed over its previous copy only when the walk comes to it, in
// the walk's order, and only once it is on the disk: a power cut leaves every
// name with its previous copy or its complete new one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/OpenFolder.h"
#include "platform/TargetCopy.h"

namespace platform {

class ReplacementBatch {
 public:
  ReplacementBatch() = default;
  ~ReplacementBatch() { Discard(); }
  ReplacementBatch(const ReplacementBatch&) = delete;
  ReplacementBatch& operator=(const ReplacementBatch&) = delete;

  // Writes the source folder's files `names` into temporary files of the
  // target folder, each to replace the file of its name there: their names go
  // into the journal with one flush of it first; then all are flushed. A batch
  // still prepared is discarded first. faults: one per name (tests), or none.
  void Prepare(const OpenFolder& source, const OpenFolder& target,
               const std::vector<std::string>& names, TemporaryNaming& naming,
               std::vector<std::optional<CopyFaults>> faults = {});

  // Takes the prepared copy of `name` for these folders, if there is one: true,
  // with the copy's result in `copied`, `outcome` and `error`, as CopyEntry
  // gives it. A failed flush is the copy's failure; a copy that failed ahead
  // of its turn, or whose source changed since, is made again now, so that
  // what is reported is what the file is when the walk comes to it.
  bool Place(const OpenFolder& source, const OpenFolder& target, const std::string& name,
             TemporaryNaming& naming, bool& copied, CopyOutcome& outcome, FsError& error);

  // Removes the prepared copies that were not placed (the walk stopped, or
  // left the folder); their previous copies stay as they are.
  void Discard();

 private:
  struct Item {
    std::string name;
    std::optional<CopyFaults> faults;
    bool written = false;
    PendingCopy pending;
    CopyOutcome outcome;
    int flushError = 0;
    const CopyFaults* Faults() const { return faults ? &*faults : nullptr; }
  };
  void FlushAll();

  int source_ = -1;
  const OpenFolder* target_ = nullptr;
  std::vector<Item> items_;
};

}  // namespace platform
