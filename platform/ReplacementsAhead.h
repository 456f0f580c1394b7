// SPDX-License-Identifier: GPL-3.0-or-later
// Replacements written ahead of the walk, for folders it has not come to: a
// second reading of the two trees finds the files that a back-up of new and
// modified files will replace, and a few threads write each into an unnamed
// file in its target folder and flush it there. Nothing of them shows in the
// target until the walk's copy comes to the file. Then, on the walk's thread,
// its temporary name goes into the journal (the names of the others held go
// with it, in one flush) and it takes its previous copy's place as a copy made
// in its turn would. Where a back-up changes a few files in each of many
// folders, their flushes so go on together instead of one after another.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/AheadQueue.h"
#include "platform/CopyThreads.h"
#include "platform/OpenFolder.h"
#include "platform/TargetCopy.h"

namespace platform {

class ReplacementsAhead {
 public:
  ReplacementsAhead() = default;
  ~ReplacementsAhead() { End(); }
  ReplacementsAhead(const ReplacementsAhead&) = delete;
  ReplacementsAhead& operator=(const ReplacementsAhead&) = delete;

  // At most this many copies have their bytes copied at once (at least one).
  void SetThreads(std::size_t threads) { threads_.SetCopying(threads); }

  // A run's reading begins: the walk is at its first folder, number 0.
  void Begin();
  // On the reading's thread, as FileSystem::AwaitFirstReplacement.
  bool AwaitFirstReplacement();
  // On the reading's thread, as FileSystem::ReplaceAhead.
  AheadAnswer Add(std::shared_ptr<const OpenFolder> source,
                  std::shared_ptr<const OpenFolder> target, const std::string& name,
                  std::int64_t size, std::uint64_t folder);
  // The walk copies a file over its previous copy (the first lets the reading begin).
  void WalkReplaces();
  // The walk is at its folder number `folder`.
  void WalkReaches(std::uint64_t folder);
  // Whether a replacement of the source folder's file `name` is held.
  bool Holds(const OpenFolder& source, const std::string& name);

  // In the walk's turn, for a replacement, as PreparedCopies::Place: true with the copy's result
  // when a held replacement decided it; false when the copy is to be made in
  // the ordinary way (none held, or the held one was given up: it failed, its
  // source changed since, or it cannot be named in this folder), with nothing
  // written ahead then left on the disk where it failed.
  bool Place(const OpenFolder& source, const OpenFolder& target, const std::string& name,
             CopyMode mode, TemporaryNaming& naming, bool& copied, CopyOutcome& outcome,
             FsError& error);

  std::size_t Held();
  // Removes what is held (of one source folder), once no thread writes it.
  void Discard();
  void DiscardOf(const OpenFolder& source);
  // No more: a reading waiting to hand one in is let go, and what is held goes.
  void End();

 private:
  struct Item {
    std::shared_ptr<const OpenFolder> source;
    std::shared_ptr<const OpenFolder> target;
    std::string name;
    std::uint64_t folder = 0;
    std::int64_t size = 0;
    AheadPlan plan;
    AheadState state = AheadState::Queued;
    bool written = false;
    int flushError = 0;
    PendingCopy pending;
    CopyOutcome outcome;
    bool recorded = false;       // its temporary name is in the journal
    ino_t recordedPrevious = 0;  // with this previous copy
  };
  bool Room(std::int64_t size) const;
  void WriteNext();
  void Write(Item& item);
  std::unique_ptr<Item> Take(const OpenFolder& source, const std::string& name);
  bool Recorded(Item& item, const OpenFolder& target, CopyMode mode, TemporaryNaming& naming);
  void RecordOthers(TemporaryNaming& naming);
  template <typename Drop>
  void DiscardWhere(Drop drop);

  std::mutex mutex_;                // guards all below but letters_ and threads_
  std::condition_variable reader_;  // the reading waits: for room, the first replacement, the end
  std::condition_variable done_;    // the walk waits for a thread to finish a copy
  std::vector<std::unique_ptr<Item>> items_;
  std::deque<Item*> queue_;  // the items no thread has begun
  std::int64_t bytes_ = 0;   // the sizes of those held
  std::uint64_t walkAt_ = 0;
  bool ended_ = true;
  bool wanted_ = false;       // the walk has come to a replacement
  bool readerWaits_ = false;  // for room
  bool refused_ = false;      // the target makes no unnamed files
  NameLetters letters_;       // the reading's thread's
  CopyThreads threads_;       // last: its threads go before the items they work on
};

}  // namespace platform
