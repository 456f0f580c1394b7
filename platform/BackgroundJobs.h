// SPDX-License-Identifier: GPL-3.0-or-later
// What a copy leaves to be done after it has its name, done on a thread of its
// own in the order it was handed in, so that the walk does not wait for it:
// moving a previous copy into the versions folder (which may make a folder
// there), or letting go of a replaced copy (whose blocks the file system frees
// then). Settle waits until all of it is done.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class BackgroundJobs {
 public:
  BackgroundJobs() = default;
  ~BackgroundJobs();
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;

  // The thread starts with the first job.
  void Run(std::function<void()> job);
  // Returns once every job handed in before has run.
  void Settle();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable ready_;  // a job came, or the end
  std::condition_variable idle_;   // nothing left to do
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
