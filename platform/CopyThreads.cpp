// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CopyThreads.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Enough flushes in flight for the disk to take them together; more threads
// only wait on the same log.
constexpr std::size_t kFlushThreads = 8;

}  // namespace

CopyThreads::~CopyThreads() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  jobsReady_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void CopyThreads::SetCopying(std::size_t copying) {
  const std::lock_guard lock(mutex_);
  copying_ = std::max<std::size_t>(copying, 1);
  slotFree_.notify_all();
}

void CopyThreads::Run(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (threads_.size() < std::max(copying_, kFlushThreads))
      threads_.emplace_back([this] { Work(); });
  }
  jobsReady_.notify_one();
}

void CopyThreads::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    jobsReady_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

CopyThreads::Slot::Slot(CopyThreads& threads) : threads_(threads) {
  std::unique_lock lock(threads_.mutex_);
  threads_.slotFree_.wait(lock, [this] { return threads_.busy_ < threads_.copying_; });
  ++threads_.busy_;
}

CopyThreads::Slot::~Slot() {
  {
    const std::lock_guard lock(threads_.mutex_);
    --threads_.busy_;
  }
  threads_.slotFree_.notify_one();
}

}  // namespace platform
