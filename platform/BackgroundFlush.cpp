// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackgroundFlush.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

BackgroundFlush::BackgroundFlush(int folderDescriptor, std::chrono::milliseconds interval)
    : descriptor_(fcntl(folderDescriptor, F_DUPFD_CLOEXEC, 0)), interval_(interval) {
  if (descriptor_ >= 0) thread_ = std::thread([this] { Run(); });
}

BackgroundFlush::~BackgroundFlush() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
  if (descriptor_ >= 0) close(descriptor_);
}

void BackgroundFlush::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
    lock.unlock();
    if (syncfs(descriptor_) == 0) ++flushes_;
    lock.lock();
  }
}

}  // namespace platform
