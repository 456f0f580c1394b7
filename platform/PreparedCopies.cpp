// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PreparedCopies.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/TemporaryJournal.h"

namespace platform {

namespace {

void Step(const CopyFaults* faults, std::string_view step) {
  if (faults != nullptr && faults->steps) faults->steps(step);
}

}  // namespace

void PreparedCopies::Prepare(const OpenFolder& source, const OpenFolder& target,
                             std::vector<Entry> entries, TemporaryNaming& naming) {
  Discard();
  if (entries.empty()) return;
  source_ = source.Descriptor();
  target_ = &target;
  bool recorded = false;
  bool namedFirst = false;  // a file is to be made under a reserved name
  for (Entry& entry : entries) {
    auto item = std::make_unique<Item>();
    item->source = source_;
    item->target = &target;
    item->name = std::move(entry.name);
    item->faults = std::move(entry.faults);
    item->plan = PlanAhead(target, item->name, entry.mode, naming.letters, item->Faults());
    if (!item->plan.reserved.empty() && naming.journal != nullptr) {
      RecordTemporary(target, item->plan.reserved, item->name, entry.mode, naming);
      recorded = true;
      namedFirst = namedFirst || !item->plan.unnamed;
    }
    items_.push_back(std::move(item));
  }
  // Every temporary name is on the disk before a file has it: before the
  // threads make files under them, or, where they only make unnamed files,
  // while they do, before the first is linked in under its name.
  if (recorded && namedFirst) naming.journal->Flush();
  {
    const std::lock_guard lock(mutex_);
    for (const std::unique_ptr<Item>& item : items_) queue_.push_back(item.get());
  }
  for (std::size_t i = 0; i < items_.size(); ++i) threads_.Run([this] { WriteNext(); });
  if (recorded && !namedFirst) naming.journal->Flush();
}

// A job of a copying thread: the first copy that nobody has begun. A job
// handed in for a batch that went meanwhile finds the queue empty, or takes a
// later batch's copy, which it may as well.
void PreparedCopies::WriteNext() {
  Item* item = nullptr;
  {
    const std::lock_guard lock(mutex_);
    if (queue_.empty()) return;
    item = queue_.front();
    queue_.pop_front();
    item->state = State::Running;
  }
  Write(*item);
  {
    const std::lock_guard lock(mutex_);
    item->state = State::Done;
  }
  finished_.notify_all();
}

// On a copying thread, or on the walk's when it comes to a copy no thread began.
void PreparedCopies::Write(Item& item) {
  FsError error;
  {
    const CopyThreads::Slot slot(threads_);
    item.written = WriteAhead(item.source, item.name, *item.target, item.plan, item.pending,
                              item.outcome, error, item.Faults());
  }
  if (!item.written || !item.plan.flush) return;
  const CopyFaults* faults = item.Faults();
  item.flushError = faults != nullptr && faults->flushError != 0
                        ? faults->flushError
                        : FlushDescriptor(item.pending.fd, item.plan.wholeFlush);
  item.pending.flushed = item.flushError == 0;
}

void PreparedCopies::Finish(Item& item) {
  std::unique_lock lock(mutex_);
  if (item.state == State::Queued) {
    std::erase(queue_, &item);
    item.state = State::Running;
    lock.unlock();
    Write(item);
    lock.lock();
    item.state = State::Done;
    return;
  }
  finished_.wait(lock, [&] { return item.state == State::Done; });
}

bool PreparedCopies::Place(const OpenFolder& source, const OpenFolder& target,
                           const std::string& name, CopyMode mode, TemporaryNaming& naming,
                           bool& copied, CopyOutcome& outcome, FsError& error) {
  if (source.Descriptor() != source_ || &target != target_) return false;
  const auto found = std::find_if(items_.begin(), items_.end(),
                                  [&](const auto& item) { return item->name == name; });
  if (found == items_.end()) return false;
  Item& item = **found;
  Finish(item);
  if (item.plan.mode != mode) {
    // Decided otherwise in its turn: the copy is made there as decided.
    if (item.written) DiscardPending(target, item.pending);
    items_.erase(found);
    return false;
  }
  const std::unique_ptr<Item> taken = std::move(*found);
  items_.erase(found);
  const CopyFaults* faults = taken->Faults();
  if (taken->written && taken->flushError != 0) {
    DiscardPending(target, taken->pending);
    Discard();
    outcome = CopyOutcome{};
    outcome.failure = CopyFailure::Target;
    error = ErrorFromErrno(taken->flushError);
    copied = false;
    return true;
  }
  if (taken->written && SourceUnchanged(source_, name, taken->pending.source)) {
    if (taken->pending.flushed) Step(faults, "flush");
    const Placing placing =
        PlacePending(target, name, mode, taken->pending, naming.versions, error, faults);
    if (placing == Placing::Placed) {
      outcome = taken->outcome;
      copied = true;
      return true;
    }
    if (placing == Placing::Failed) {
      Discard();
      outcome = CopyOutcome{};
      outcome.failure = CopyFailure::Target;
      copied = false;
      return true;
    }
  }
  copied = Redo(*taken, target, naming, outcome, error);
  return true;
}

// Made again in its turn, as one copy at a time makes it, with nothing written
// ahead of it left on the disk.
bool PreparedCopies::Redo(Item& item, const OpenFolder& target, TemporaryNaming& naming,
                          CopyOutcome& outcome, FsError& error) {
  if (item.written) DiscardPending(target, item.pending);
  const int source = source_;
  Discard();
  return CopyIntoFolder(source, item.name, target, item.name, item.plan.mode, naming, outcome,
                        error, item.Faults());
}

void PreparedCopies::Discard() {
  {
    std::unique_lock lock(mutex_);
    queue_.clear();
    for (const std::unique_ptr<Item>& item : items_)
      if (item->state == State::Queued) item->state = State::Done;
    finished_.wait(lock, [&] {
      return std::none_of(items_.begin(), items_.end(),
                          [](const auto& item) { return item->state == State::Running; });
    });
  }
  for (const std::unique_ptr<Item>& item : items_)
    if (item->written) DiscardPending(*target_, item->pending);
  items_.clear();
  target_ = nullptr;
  source_ = -1;
}

}  // namespace platform
