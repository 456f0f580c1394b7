// SPDX-License-Identifier: GPL-3.0-or-later
// A target folder read on a thread of its own while the walk reads the source
// folder beside it: each side's listing, with a status for every file, costs
// about as much as the other, so on a run that finds little to copy the two
// together take the time of one. One folder is read at a time; the walk takes
// the reading before it writes anything into that folder, so nothing it reads
// changes under the thread.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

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
  // Runs a thread only where it can help: enabled, a file system that lets two
  // threads read folders, and a second processor.
  TargetLookAhead(platform::FileSystem& fs, bool enabled);
  ~TargetLookAhead();
  TargetLookAhead(const TargetLookAhead&) = delete;
  TargetLookAhead& operator=(const TargetLookAhead&) = delete;

  bool Running() const { return thread_.joinable(); }
  // Starts reading a folder; the reading started before must have been taken.
  // The parent stays untouched until Take.
  void Start(const platform::OpenFolder* parent, const std::string& nameOrPath);
  // Waits for the reading started last and hands it over.
  TargetReading Take();

 private:
  enum class State { kIdle, kAsked, kDone, kStopping };

  void Run();
  // Sets the state and wakes the other side.
  void Hand(State state);

  platform::FileSystem& fs_;
  const platform::OpenFolder* parent_ = nullptr;
  std::string nameOrPath_;
  TargetReading reading_;
  // The hand-over: the side that waits sleeps on the condition until the
  // other side sets the state, without spinning.
  std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::kIdle;
  std::thread thread_;
};

}  // namespace engine
