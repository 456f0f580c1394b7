// SPDX-License-Identifier: GPL-3.0-or-later
// Copies of one folder's files written ahead of their turn by a few threads
// (platform/CopyThreads), new files and replacements alike: each is written
// into an unnamed file or under a temporary name, a replacement flushed too,
// so that the copies and their flushes go on at once rather than one after
// another. Each gets its name only when the walk comes to it, in the walk's
// order and on the walk's thread, so that the report, the questions and what
// the target holds at any question are what one copy at a time gives.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/CopyThreads.h"
#include "platform/OpenFolder.h"
#include "platform/TargetCopy.h"

namespace platform {

class PreparedCopies {
 public:
  PreparedCopies() = default;
  ~PreparedCopies() { Discard(); }
  PreparedCopies(const PreparedCopies&) = delete;
  PreparedCopies& operator=(const PreparedCopies&) = delete;

  // At most this many copies have their bytes copied at once (at least one).
  void SetThreads(std::size_t threads) { threads_.SetCopying(threads); }

  struct Entry {
    std::string name;
    CopyMode mode = CopyMode::NewFile;
    std::optional<CopyFaults> faults;  // tests
  };
  // Has the source folder's files `entries` copied ahead into the target
  // folder, each under its own name there. The temporary names go into the
  // journal with one flush of it before the first of them is made. What is
  // still prepared from before is discarded first.
  void Prepare(const OpenFolder& source, const OpenFolder& target, std::vector<Entry> entries,
               TemporaryNaming& naming);

  // Takes the prepared copy of `name` for these folders in this mode, if there
  // is one: true, with the copy's result in `copied`, `outcome` and `error`, as
  // CopyEntry gives it. A failed flush is the copy's failure; a copy that
  // failed ahead of its turn, or whose source changed since, is made again
  // now, so that what is reported is what the file is when the walk comes to
  // it. Whatever does not end in its copy placed first discards every copy
  // prepared after it, so that a question finds on the disk what one copy at
  // a time would have written by then.
  bool Place(const OpenFolder& source, const OpenFolder& target, const std::string& name,
             CopyMode mode, TemporaryNaming& naming, bool& copied, CopyOutcome& outcome,
             FsError& error);

  // How many copies are prepared and not yet placed.
  std::size_t Held() const { return items_.size(); }

  // Removes the prepared copies that were not placed, once the threads have
  // finished with them (the walk stopped, left the folder, or reads the free
  // space); their previous copies stay as they are.
  void Discard();

 private:
  enum class State { Queued, Running, Done };
  struct Item {
    int source = -1;
    const OpenFolder* target = nullptr;
    std::string name;
    std::optional<CopyFaults> faults;
    AheadPlan plan;
    State state = State::Queued;
    bool written = false;
    int flushError = 0;
    PendingCopy pending;
    CopyOutcome outcome;
    const CopyFaults* Faults() const { return faults ? &*faults : nullptr; }
  };
  void WriteNext();
  void Write(Item& item);
  // Waits until no thread works on the item; runs it here if none has begun.
  void Finish(Item& item);
  bool Redo(Item& item, const OpenFolder& target, TemporaryNaming& naming, CopyOutcome& outcome,
            FsError& error);

  int source_ = -1;
  const OpenFolder* target_ = nullptr;
  std::vector<std::unique_ptr<Item>> items_;  // in the walk's order
  std::mutex mutex_;                          // guards queue_ and every Item::state
  std::deque<Item*> queue_;                   // the items no thread has begun
  std::condition_variable finished_;
  CopyThreads threads_;  // last: its threads go before the items they work on
};

}  // namespace platform
