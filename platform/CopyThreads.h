// SPDX-License-Identifier: GPL-3.0-or-later
// The threads that copy files ahead of the walk (platform/PreparedCopies):
// jobs run in the order they were handed in, by as many threads as flushes
// are worth having in flight, while only `copying` of them copy bytes at a
// time (Slot), so that a rotating disk is not made to seek between many files.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class CopyThreads {
 public:
  CopyThreads() = default;
  ~CopyThreads();
  CopyThreads(const CopyThreads&) = delete;
  CopyThreads& operator=(const CopyThreads&) = delete;

  // How many copy bytes at once (at least one); the threads start with the first job.
  void SetCopying(std::size_t copying);
  void Run(std::function<void()> job);

  // Held while a job copies bytes: waits until fewer than `copying` do.
  class Slot {
   public:
    explicit Slot(CopyThreads& threads);
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

   private:
    CopyThreads& threads_;
  };

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable jobsReady_;
  std::condition_variable slotFree_;
  std::deque<std::function<void()>> jobs_;
  std::size_t copying_ = 1;
  std::size_t busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform
