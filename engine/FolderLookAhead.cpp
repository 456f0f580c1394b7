// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FolderLookAhead.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

namespace engine {

namespace {

// Readings made and not yet taken, each holding its folder open: enough to
// keep the threads ahead of the walk, few enough for any limit on descriptors.
constexpr std::size_t kMostHeld = 64;
constexpr unsigned kMostThreads = 4;

FolderReading OpenFolderToRead(platform::FileSystem& fs, const platform::OpenFolder* parent,
                               const std::string& nameOrPath, platform::Side side) {
  FolderReading reading;
  reading.opened = parent == nullptr
                       ? fs.OpenFolderPath(nameOrPath, reading.folder, reading.error)
                       : fs.OpenSubfolder(*parent, nameOrPath, side, reading.folder, reading.error);
  return reading;
}

FolderReading ReadFolder(platform::FileSystem& fs, const platform::OpenFolder* parent,
                         const std::string& nameOrPath, platform::Side side) {
  FolderReading reading = side == platform::Side::Source ? ReadSourceFolder(fs, parent, nameOrPath)
                                                         : ReadTargetFolder(fs, parent, nameOrPath);
  reading.readAt = std::chrono::steady_clock::now();
  return reading;
}

}  // namespace

FolderReading ReadTargetFolder(platform::FileSystem& fs, const platform::OpenFolder* parent,
                               const std::string& nameOrPath) {
  FolderReading reading = OpenFolderToRead(fs, parent, nameOrPath, platform::Side::Target);
  if (!reading.opened) return reading;
  platform::FsError ignored;
  reading.listed = fs.ListOpenFolder(reading.folder, platform::ListDetail::TargetFiles,
                                     reading.listing, ignored);
  return reading;
}

FolderReading ReadSourceFolder(platform::FileSystem& fs, const platform::OpenFolder* parent,
                               const std::string& nameOrPath) {
  FolderReading reading = OpenFolderToRead(fs, parent, nameOrPath, platform::Side::Source);
  if (!reading.opened) return reading;
  reading.listed =
      fs.ListOpenFolder(reading.folder, platform::ListDetail::Full, reading.listing, reading.error);
  return reading;
}

FolderLookAhead::FolderLookAhead(platform::FileSystem& fs, bool enabled) : fs_(fs) {
  const unsigned processors = std::thread::hardware_concurrency();
  if (!enabled || !fs.ReadsFoldersInParallel() || processors < 2) return;
  const unsigned count = std::clamp((processors - 1) / 2, 1U, kMostThreads);
  for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Run(); });
}

FolderLookAhead::~FolderLookAhead() {
  if (!Running()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

FolderLookAhead::Ticket FolderLookAhead::Ask(const platform::OpenFolder* parent,
                                             platform::Side side, std::vector<std::string> names) {
  Batch batch;
  batch.parent = parent;
  batch.side = side;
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
    wake = threadsWaiting_ > 0 && held_ < kMostHeld;
  }
  // Every waiting thread, for a batch of several folders.
  if (wake) work_.notify_all();
  return first;
}

FolderReading FolderLookAhead::Take(Ticket ticket) {
  std::unique_lock<std::mutex> lock(mutex_);
  Batch* batch = BatchOf(ticket);
  if (batch == nullptr) return {};
  const std::size_t index = ticket - batch->first;
  Request& request = batch->requests[index];
  if (request.step == Step::kQueued) {
    // No thread has come to it: reading it here waits for nothing.
    request.step = Step::kGone;
    const platform::OpenFolder* parent = batch->parent;
    const platform::Side side = batch->side;
    const std::string name = request.name;
    Release(*batch, false);
    lock.unlock();
    return ReadFolder(fs_, parent, name, side);
  }
  WaitWhileReading(lock, *batch, index);
  if (request.step != Step::kDone) return {};
  FolderReading reading = std::move(request.reading);
  request.step = Step::kGone;
  const bool wake = Release(*batch, true);
  lock.unlock();
  if (wake) work_.notify_one();
  return reading;
}

void FolderLookAhead::Drop(Ticket ticket) {
  std::unique_lock<std::mutex> lock(mutex_);
  Batch* batch = BatchOf(ticket);
  if (batch == nullptr) return;
  const std::size_t index = ticket - batch->first;
  WaitWhileReading(lock, *batch, index);
  Request& request = batch->requests[index];
  if (request.step == Step::kGone) return;
  const bool freed = request.step == Step::kDone;
  request.step = Step::kGone;
  request.reading = FolderReading{};
  const bool wake = Release(*batch, freed);
  lock.unlock();
  if (wake) work_.notify_one();
}

void FolderLookAhead::Forget(Ticket first) {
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
  const bool wake = done > 0 && threadsWaiting_ > 0 && ThreadHasWork();
  lock.unlock();
  if (wake) work_.notify_all();
}

void FolderLookAhead::AskSubfolders(SubfoldersAhead& ahead, const platform::OpenFolder* parent,
                                    platform::Side side, std::vector<std::string> names) {
  ahead.first = Ask(parent, side, names);
  ahead.names = std::move(names);
  ahead.next = 0;
  ahead.asked = true;
}

std::optional<FolderLookAhead::Ticket> FolderLookAhead::Claim(SubfoldersAhead& ahead,
                                                              const std::string& name) {
  if (!ahead.asked) return std::nullopt;
  const auto from = ahead.names.begin() + static_cast<std::ptrdiff_t>(ahead.next);
  const auto at = std::find(from, ahead.names.end(), name);
  if (at == ahead.names.end()) return std::nullopt;
  const auto index = static_cast<std::size_t>(at - ahead.names.begin());
  // Those passed over (the walk stopped short of them) are not read.
  for (std::size_t skipped = ahead.next; skipped < index; ++skipped) Drop(ahead.first + skipped);
  ahead.next = index + 1;
  return ahead.first + index;
}

void FolderLookAhead::ForgetSubfolders(SubfoldersAhead& ahead) {
  if (!ahead.asked) return;
  Forget(ahead.first);
  ahead = SubfoldersAhead{};
}

FolderLookAhead::Batch* FolderLookAhead::BatchOf(Ticket ticket) {
  for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
    if (ticket >= it->first && ticket - it->first < it->requests.size()) return &*it;
  }
  return nullptr;
}

// Those the walk read in turn or dropped are passed over for good.
bool FolderLookAhead::HasQueued(Batch& batch) {
  while (batch.next < batch.requests.size() && batch.requests[batch.next].step != Step::kQueued)
    ++batch.next;
  return batch.next < batch.requests.size();
}

bool FolderLookAhead::NextQueued(Ticket& ticket) {
  for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
    if (HasQueued(*it)) {
      ticket = it->first + it->next;
      ++it->next;
      return true;
    }
  }
  return false;
}

bool FolderLookAhead::ThreadHasWork() {
  return held_ < kMostHeld && std::any_of(batches_.begin(), batches_.end(), HasQueued);
}

bool FolderLookAhead::Release(Batch& batch, bool freed) {
  if (freed) --held_;
  if (++batch.gone == batch.requests.size())
    batches_.erase(batches_.begin() + (&batch - batches_.data()));
  return freed && threadsWaiting_ > 0 && ThreadHasWork();
}

void FolderLookAhead::WaitWhileReading(std::unique_lock<std::mutex>& lock, const Batch& batch,
                                       std::size_t index) {
  while (batch.requests[index].step == Step::kReading) {
    walkWaiting_ = true;
    done_.wait(lock);
    walkWaiting_ = false;
  }
}

void FolderLookAhead::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    Ticket ticket = 0;
    while (!stopping_ && !(held_ < kMostHeld && NextQueued(ticket))) {
      ++threadsWaiting_;
      work_.wait(lock);
      --threadsWaiting_;
    }
    if (stopping_) return;
    Batch* batch = BatchOf(ticket);
    Request& asked = batch->requests[ticket - batch->first];
    asked.step = Step::kReading;
    const platform::OpenFolder* parent = batch->parent;
    const platform::Side side = batch->side;
    const std::string name = asked.name;
    lock.unlock();
    FolderReading reading;
    try {
      reading = ReadFolder(fs_, parent, name, side);
    } catch (const std::bad_alloc&) {
      reading = FolderReading{};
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
