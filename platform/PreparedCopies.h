// SPDX-License-Identifier: GPL-3.0-or-later
// Copies of a few folders' files written ahead of their turn by a few threads
// (platform/CopyThreads), new files and replacements alike: each is written
// into an unnamed file or under a temporary name, a replacement flushed too,
// so that the copies and their flushes go on at once rather than one after
// another, and the threads go on from one folder to the next. Each gets its
// name only when the walk comes to it, in the walk's order and on the walk's
// thread, so that the report, the questions and what the target holds at any
// question are what one copy at a time gives.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/AheadQueue.h"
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
  // Has the source folder's files `entries` copied ahead, after what is
  // prepared already: into `target`, their own folder there, or, with
  // AheadInto::Elsewhere, as unnamed files into `target`, another folder on
  // the same file system, to be linked into their own folder at their turn
  // (what cannot be made so is left to its turn). The temporary names go into
  // the journal with one flush of it before the first of them is made.
  void Prepare(const OpenFolder& source, const OpenFolder& target, AheadInto into,
               std::vector<Entry> entries, TemporaryNaming& naming);

  // Takes the prepared copy of the source folder's `name` for the target
  // folder in this mode, if there is one: true, with the copy's result in
  // `copied`, `outcome` and `error`, as CopyEntry gives it. A failed flush is
  // the copy's failure; a copy that failed ahead of its turn, whose source
  // changed since, or that cannot be linked into this folder (another file
  // system), is made again now, so that what is reported is what the file is
  // when the walk comes to it. Whatever does not end in its copy placed first
  // discards every copy prepared after it, so that a question finds on the
  // disk what one copy at a time would have written by then.
  bool Place(const OpenFolder& source, const OpenFolder& target, const std::string& name,
             CopyMode mode, TemporaryNaming& naming, bool& copied, CopyOutcome& outcome,
             FsError& error);

  // How many copies are prepared and not yet placed.
  std::size_t Held() const { return items_.size(); }

  // Removes the prepared copies that were not placed, once the threads have
  // finished with them (the walk stopped, asks a question, or reads the free
  // space); their previous copies stay as they are.
  void Discard();
  // The same for the copies of one source folder's files (the walk left it,
  // or passed it by).
  void DiscardOf(const OpenFolder& source);

 private:
  // A source folder whose files are prepared, held open by the batch's own
  // descriptor for as long as a thread may read from it.
  struct Source {
    explicit Source(const OpenFolder& folder);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
  };
  struct Item {
    std::shared_ptr<const Source> source;
    const OpenFolder* target = nullptr;  // where it is written
    bool elsewhere = false;              // unnamed, linked into another folder at its turn
    std::string name;
    std::optional<CopyFaults> faults;
    AheadPlan plan;
    AheadState state = AheadState::Queued;
    bool written = false;
    int flushError = 0;
    PendingCopy pending;
    CopyOutcome outcome;
    const CopyFaults* Faults() const { return faults ? &*faults : nullptr; }
  };
  static bool Written(const Item& item, const OpenFolder& source, const OpenFolder& target);
  void WriteNext();
  void Write(Item& item);
  // Waits until a thread has written the item.
  void Finish(Item& item);
  bool Redo(Item& item, const OpenFolder& source, const OpenFolder& target, TemporaryNaming& naming,
            CopyOutcome& outcome, FsError& error);
  // Removes the items `drop` picks, once no thread works on them.
  template <typename Drop>
  void DiscardWhere(Drop drop);

  std::vector<std::unique_ptr<Item>> items_;  // in the walk's order
  std::mutex mutex_;                          // guards queue_ and every Item::state
  std::deque<Item*> queue_;                   // the items no thread has begun
  std::condition_variable finished_;
  CopyThreads threads_;  // last: its threads go before the items they work on
};

}  // namespace platform
