// SPDX-License-Identifier: GPL-3.0-or-later
// Folders of both trees read on threads of their own ahead of the walk: on a
// run that finds little to copy, listing the folders with a status for every
// file is nearly all of its time, and spread over several threads it takes a
// fraction of the time one thread would. The walk asks for the source folders
// and the target folders of a folder's subfolders all at once, in the order it
// will visit them, and the threads read them without waiting to be asked
// again, the batch asked last first (the walk goes depth first). The walk
// takes each target reading before it writes anything into that folder, so
// nothing a thread reads there changes under it; a reading no thread has begun
// when the walk comes to it is made by the walk itself, in turn.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileSystem.h"

namespace engine {

// A folder opened and listed: a target folder never through a link and with
// ListDetail::TargetFiles, a source folder as the walk opens it and with
// ListDetail::Full.
struct FolderReading {
  bool opened = false;
  platform::FsError error;  // why it could not be opened (a source's: or listed)
  platform::OpenFolder folder;
  bool listed = false;  // false for a target: its names are to be asked one by one
  platform::FolderListing listing;
  std::chrono::steady_clock::time_point readAt;  // when a look-ahead's reading of it ended
};

// parent == nullptr: nameOrPath is the root's whole path.
FolderReading ReadTargetFolder(platform::FileSystem& fs, const platform::OpenFolder* parent,
                               const std::string& nameOrPath);
FolderReading ReadSourceFolder(platform::FileSystem& fs, const platform::OpenFolder* parent,
                               const std::string& nameOrPath);

// The folders of one side of a folder's subfolders, asked to be read ahead of
// the walk all at once, in the order the walk visits them.
struct SubfoldersAhead {
  bool asked = false;
  std::uint64_t first = 0;         // the first one's ticket; the others follow on
  std::vector<std::string> names;  // of the subfolders
  std::size_t next = 0;            // the first not yet handed to its subfolder's call
};

class FolderLookAhead {
 public:
  // Names one asked reading; those of one batch follow on from its first.
  using Ticket = std::uint64_t;

  // Runs threads only where they can help: enabled, a file system that lets
  // two threads read folders, and a second processor; one for each two
  // processors beyond the first, up to four (with more, the threads slow
  // each other and the walk).
  FolderLookAhead(platform::FileSystem& fs, bool enabled);
  ~FolderLookAhead();
  FolderLookAhead(const FolderLookAhead&) = delete;
  FolderLookAhead& operator=(const FolderLookAhead&) = delete;

  bool Running() const { return !threads_.empty(); }
  // Asks for the folders of these names inside parent (nullptr: one name, a
  // whole path) on one side, to be read in this order before any batch asked
  // earlier.
  // The parent stays open and untouched by the walk's writes until Forget.
  // Returns the first name's ticket.
  Ticket Ask(const platform::OpenFolder* parent, platform::Side side,
             std::vector<std::string> names);
  // Hands a reading over, waiting while a thread reads it.
  FolderReading Take(Ticket ticket);
  // A reading that will not be taken: closed, or never made.
  void Drop(Ticket ticket);
  // Drops what was not taken of the batch that begins with `first`, once the
  // threads are done with its parent.
  void Forget(Ticket first);

  // The same, for the subfolders of one folder: asked as a batch, each found
  // by its call among them (those passed over are dropped), the rest forgotten.
  void AskSubfolders(SubfoldersAhead& ahead, const platform::OpenFolder* parent,
                     platform::Side side, std::vector<std::string> names);
  std::optional<Ticket> Claim(SubfoldersAhead& ahead, const std::string& name);
  void ForgetSubfolders(SubfoldersAhead& ahead);

 private:
  enum class Step { kQueued, kReading, kDone, kGone };
  struct Request {
    std::string name;
    Step step = Step::kQueued;
    FolderReading reading;
  };
  struct Batch {
    Ticket first = 0;
    const platform::OpenFolder* parent = nullptr;
    platform::Side side = platform::Side::Target;
    std::vector<Request> requests;
    std::size_t next = 0;  // the first no thread has looked at
    std::size_t gone = 0;  // taken or dropped
  };

  void Run();
  // The batch that holds a ticket, or nullptr; the mutex held.
  Batch* BatchOf(Ticket ticket);
  // The next reading for a thread, from the batch asked last; the mutex held.
  bool NextQueued(Ticket& ticket);
  static bool HasQueued(Batch& batch);
  bool ThreadHasWork();
  // After a request of the batch is gone (freed: it had been read): the batch
  // goes once all of it has. True when a thread waits for the place freed, to
  // be woken once the mutex is let go. The mutex held.
  bool Release(Batch& batch, bool freed);
  void WaitWhileReading(std::unique_lock<std::mutex>& lock, const Batch& batch, std::size_t index);

  platform::FileSystem& fs_;
  // The hand-over: each side sleeps on its condition until the other has
  // something for it, and is woken only when it sleeps, never spinning.
  std::mutex mutex_;
  std::condition_variable work_;  // the threads wait for requests or a free place
  std::condition_variable done_;  // the walk waits for a reading
  unsigned threadsWaiting_ = 0;
  bool walkWaiting_ = false;
  bool stopping_ = false;
  std::vector<Batch> batches_;  // the last asked at the back
  std::size_t held_ = 0;        // readings made and not yet taken
  Ticket nextTicket_ = 1;
  std::vector<std::thread> threads_;
};

}  // namespace engine
