// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TargetLookAhead.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

namespace engine {

namespace {

// Readings made and not yet taken, each holding its folder open: enough to
// keep the thread ahead of the walk, few enough for any limit on descriptors.
constexpr std::size_t kMostHeld = 32;

}  // namespace

TargetReading ReadTargetFolder(platform::FileSystem& fs, const platform::OpenFolder* parent,
                               const std::string& nameOrPath) {
  TargetReading reading;
  reading.opened = parent == nullptr ? fs.OpenFolderPath(nameOrPath, reading.folder, reading.error)
                                     : fs.OpenSubfolder(*parent, nameOrPath, platform::Side::Target,
                                                        reading.folder, reading.error);
  if (!reading.opened) return reading;
  platform::FsError ignored;
  reading.listed = fs.ListOpenFolder(reading.folder, platform::ListDetail::TargetFiles,
                                     reading.listing, ignored);
  return reading;
}

TargetLookAhead::TargetLookAhead(platform::FileSystem& fs, bool enabled) : fs_(fs) {
  if (enabled && fs.ReadsFoldersInParallel() && std::thread::hardware_concurrency() > 1)
    thread_ = std::thread([this] { Run(); });
}

TargetLookAhead::~TargetLookAhead() {
  if (!Running()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  work_.notify_one();
  thread_.join();
}

TargetLookAhead::Ticket TargetLookAhead::Ask(const platform::OpenFolder* parent,
                                             std::vector<std::string> names) {
  Batch batch;
  batch.parent = parent;
  batch.requests.resize(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) batch.requests[i].name = std::move(names[i]);
  bool wake = false;
  Ticket first = 0;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    first = nextTicket_;
    if (batch.requests.empty()) return first;
    batch.first = first;
    nextTicket_ += batch.requests.size();
    batches_.push_back(std::move(batch));
    wake = threadWaiting_ && held_ < kMostHeld;
  }
  if (wake) work_.notify_one();
  return first;
}

TargetReading TargetLookAhead::Take(Ticket ticket) {
  std::unique_lock<std::mutex> lock(mutex_);
  Batch* batch = BatchOf(ticket);
  if (batch == nullptr) return {};
  const std::size_t index = ticket - batch->first;
  Request& request = batch->requests[index];
  if (request.step == Step::kQueued) {
    // The thread has not come to it: reading it here waits for nothing.
    request.step = Step::kGone;
    const platform::OpenFolder* parent = batch->parent;
    const std::string name = request.name;
    Release(*batch, false);
    lock.unlock();
    return ReadTargetFolder(fs_, parent, name);
  }
  WaitWhileReading(lock, *batch, index);
  if (request.step != Step::kDone) return {};
  TargetReading reading = std::move(request.reading);
  request.step = Step::kGone;
  const bool wake = Release(*batch, true);
  lock.unlock();
  if (wake) work_.notify_one();
  return reading;
}

void TargetLookAhead::Drop(Ticket ticket) {
  std::unique_lock<std::mutex> lock(mutex_);
  Batch* batch = BatchOf(ticket);
  if (batch == nullptr) return;
  const std::size_t index = ticket - batch->first;
  WaitWhileReading(lock, *batch, index);
  Request& request = batch->requests[index];
  if (request.step == Step::kGone) return;
  const bool freed = request.step == Step::kDone;
  request.step = Step::kGone;
  request.reading = TargetReading{};
  const bool wake = Release(*batch, freed);
  lock.unlock();
  if (wake) work_.notify_one();
}

void TargetLookAhead::Forget(Ticket first) {
  std::unique_lock<std::mutex> lock(mutex_);
  Batch* batch = BatchOf(first);
  if (batch == nullptr) return;
  for (Request& request : batch->requests) {
    if (request.step == Step::kQueued) request.step = Step::kGone;
  }
  for (std::size_t i = 0; i < batch->requests.size(); ++i) WaitWhileReading(lock, *batch, i);
  const auto done = static_cast<std::size_t>(
      std::count_if(batch->requests.begin(), batch->requests.end(),
                    [](const Request& request) { return request.step == Step::kDone; }));
  held_ -= done;
  batches_.erase(batches_.begin() + (batch - batches_.data()));
  const bool wake = done > 0 && threadWaiting_ && ThreadHasWork();
  lock.unlock();
  if (wake) work_.notify_one();
}

TargetLookAhead::Batch* TargetLookAhead::BatchOf(Ticket ticket) {
  for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
    if (ticket >= it->first && ticket - it->first < it->requests.size()) return &*it;
  }
  return nullptr;
}

// Those the walk read in turn or dropped are passed over for good.
bool TargetLookAhead::HasQueued(Batch& batch) {
  while (batch.next < batch.requests.size() && batch.requests[batch.next].step != Step::kQueued)
    ++batch.next;
  return batch.next < batch.requests.size();
}

bool TargetLookAhead::NextQueued(Ticket& ticket) {
  for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
    if (HasQueued(*it)) {
      ticket = it->first + it->next;
      ++it->next;
      return true;
    }
  }
  return false;
}

bool TargetLookAhead::ThreadHasWork() {
  return held_ < kMostHeld && std::any_of(batches_.begin(), batches_.end(), HasQueued);
}

bool TargetLookAhead::Release(Batch& batch, bool freed) {
  if (freed) --held_;
  if (++batch.gone == batch.requests.size())
    batches_.erase(batches_.begin() + (&batch - batches_.data()));
  return freed && threadWaiting_ && ThreadHasWork();
}

void TargetLookAhead::WaitWhileReading(std::unique_lock<std::mutex>& lock, const Batch& batch,
                                       std::size_t index) {
  while (batch.requests[index].step == Step::kReading) {
    walkWaiting_ = true;
    done_.wait(lock);
    walkWaiting_ = false;
  }
}

void TargetLookAhead::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    Ticket ticket = 0;
    while (!stopping_ && !(held_ < kMostHeld && NextQueued(ticket))) {
      threadWaiting_ = true;
      work_.wait(lock);
      threadWaiting_ = false;
    }
    if (stopping_) return;
    Batch* batch = BatchOf(ticket);
    Request& asked = batch->requests[ticket - batch->first];
    asked.step = Step::kReading;
    const platform::OpenFolder* parent = batch->parent;
    const std::string name = asked.name;
    lock.unlock();
    TargetReading reading;
    try {
      reading = ReadTargetFolder(fs_, parent, name);
    } catch (const std::bad_alloc&) {
      reading = TargetReading{};
      reading.error = platform::ErrorFromErrno(ENOMEM);
    }
    lock.lock();
    // Nothing lets a batch go while one of its folders is being read.
    batch = BatchOf(ticket);
    Request& read = batch->requests[ticket - batch->first];
    read.reading = std::move(reading);
    read.step = Step::kDone;
    ++held_;
    // Woken after the mutex is let go, so that the walk does not wake only
    // to wait for it.
    if (walkWaiting_) {
      lock.unlock();
      done_.notify_one();
      lock.lock();
    }
  }
}

}  // namespace engine
