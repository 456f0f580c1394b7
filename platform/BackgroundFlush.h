// SPDX-License-Identifier: GPL-3.0-or-later
// Flushes a file system from a thread of its own at a steady pace while a run
// copies into it, so that the disk writes the copies while they are made
// instead of all of them in the flush that ends the run, which then finds
// little left to do. The flushes report nothing: the run's own flush does.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

class BackgroundFlush {
 public:
  // Flushes the file system of the open folder (a descriptor of its own on it)
  // every interval until it is destroyed.
  BackgroundFlush(int folderDescriptor, std::chrono::milliseconds interval);
  // Stops at once; a flush under way is finished first.
  ~BackgroundFlush();
  BackgroundFlush(const BackgroundFlush&) = delete;
  BackgroundFlush& operator=(const BackgroundFlush&) = delete;

  int Flushes() const { return flushes_; }

 private:
  void Run();

  int descriptor_;
  std::chrono::milliseconds interval_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::atomic<int> flushes_{0};
  std::thread thread_;  // started last, once the rest is set
};

}  // namespace platform
