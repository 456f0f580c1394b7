// SPDX-License-Identifier: GPL-3.0-or-later
// Target folders read on a thread of their own while the walk reads the source
// folders beside them: each side's listing, with a status for every file,
// costs about as much as the other, so on a run that finds little to copy the
// two together take the time of one. The walk asks for the target folders of
// a folder's subfolders all at once, in the order it will visit them, and the
// thread reads them one after another without waiting to be asked again, the
// batch asked last first (the walk goes depth first). The walk takes each
// reading before it writes anything into that folder, so nothing the thread
// reads changes under it; a reading the thread has not begun when the walk
// comes to it is made by the walk itself, in turn.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileSystem.h"

namespace engine {

// A target folder opened (never through a link) and listed with
// ListDetail::TargetFiles.
struct TargetReading {
  bool opened = false;
  platform::FsError error;  // why it could not be opened
  platform::OpenFolder folder;
  bool listed = false;  // false: its names are to be asked one by one
  platform::FolderListing listing;
};

// parent == nullptr: nameOrPath is the target root's whole path.
TargetReading ReadTargetFolder(platform::FileSystem& fs, const platform::OpenFolder* parent,
                               const std::string& nameOrPath);

class TargetLookAhead {
 public:
  // Names one asked reading; those of one batch follow on from its first.
  using Ticket = std::uint64_t;

  // Runs a thread only where it can help: enabled, a file system that lets two
  // threads read folders, and a second processor.
  TargetLookAhead(platform::FileSystem& fs, bool enabled);
  ~TargetLookAhead();
  TargetLookAhead(const TargetLookAhead&) = delete;
  TargetLookAhead& operator=(const TargetLookAhead&) = delete;

  bool Running() const { return thread_.joinable(); }
  // Asks for the folders of these names inside parent (nullptr: one name, a
  // whole path), to be read in this order before any batch asked earlier.
  // The parent stays open and untouched by the walk's writes until Forget.
  // Returns the first name's ticket.
  Ticket Ask(const platform::OpenFolder* parent, std::vector<std::string> names);
  // Hands a reading over, waiting while the thread reads it.
  TargetReading Take(Ticket ticket);
  // A reading that will not be taken: closed, or never made.
  void Drop(Ticket ticket);
  // Drops what was not taken of the batch that begins with `first`, once the
  // thread is done with its parent.
  void Forget(Ticket first);

 private:
  enum class Step { kQueued, kReading, kDone, kGone };
  struct Request {
    std::string name;
    Step step = Step::kQueued;
    TargetReading reading;
  };
  struct Batch {
    Ticket first = 0;
    const platform::OpenFolder* parent = nullptr;
    std::vector<Request> requests;
    std::size_t next = 0;  // the first the thread has not looked at
    std::size_t gone = 0;  // taken or dropped
  };

  void Run();
  // The batch that holds a ticket, or nullptr; the mutex held.
  Batch* BatchOf(Ticket ticket);
  // The next reading for the thread, from the batch asked last; the mutex held.
  bool NextQueued(Ticket& ticket);
  static bool HasQueued(Batch& batch);
  bool ThreadHasWork();
  // After a request of the batch is gone (freed: it had been read): the batch
  // goes once all of it has. True when the thread waits for the place freed,
  // to be woken once the mutex is let go. The mutex held.
  bool Release(Batch& batch, bool freed);
  void WaitWhileReading(std::unique_lock<std::mutex>& lock, const Batch& batch, std::size_t index);

  platform::FileSystem& fs_;
  // The hand-over: each side sleeps on its condition until the other has
  // something for it, and is woken only when it sleeps, never spinning.
  std::mutex mutex_;
  std::condition_variable work_;  // the thread waits for requests or a free place
  std::condition_variable done_;  // the walk waits for a reading
  bool threadWaiting_ = false;
  bool walkWaiting_ = false;
  bool stopping_ = false;
  std::vector<Batch> batches_;  // the last asked at the back
  std::size_t held_ = 0;        // readings made and not yet taken
  Ticket nextTicket_ = 1;
  std::thread thread_;
};

}  // namespace engine
