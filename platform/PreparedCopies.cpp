// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PreparedCopies.h"

#include <fcntl.h>
#include <unistd.h>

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

PreparedCopies::Source::Source(const OpenFolder& folder)
    : fd(fcntl(folder.Descriptor(), F_DUPFD_CLOEXEC, 0)),
      device(folder.Device()),
      inode(folder.Inode()) {}

PreparedCopies::Source::~Source() {
  if (fd >= 0) close(fd);
}

void PreparedCopies::Prepare(const OpenFolder& source, const OpenFolder& target, AheadInto into,
                             std::vector<Entry> entries, TemporaryNaming& naming) {
  if (entries.empty()) return;
  const auto held = std::make_shared<const Source>(source);
  const bool elsewhere = into == AheadInto::Elsewhere;
  const std::size_t first = items_.size();
  bool recorded = false;
  bool namedFirst = false;  // a file is to be made under a reserved name
  for (Entry& entry : entries) {
    // Only an unnamed new file can be written in a folder other than its own.
    if (elsewhere && entry.mode != CopyMode::NewFile) continue;
    auto item = std::make_unique<Item>();
    item->source = held;
    item->target = &target;
    item->elsewhere = elsewhere;
    item->name = std::move(entry.name);
    item->faults = std::move(entry.faults);
    item->plan = PlanAhead(target, item->name, entry.mode, naming.letters, item->Faults());
    if (elsewhere && !item->plan.unnamed) continue;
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
    for (std::size_t i = first; i < items_.size(); ++i) queue_.push_back(items_[i].get());
  }
  for (std::size_t i = first; i < items_.size(); ++i) threads_.Run([this] { WriteNext(); });
  if (recorded && !namedFirst) naming.journal->Flush();
}

// A job of a copying thread: the first copy that nobody has begun. A job
// handed in for a copy that went meanwhile finds the queue empty, or takes a
// later copy, which it may as well.
void PreparedCopies::WriteNext() {
  Item* item = nullptr;
  {
    const std::lock_guard lock(mutex_);
    item = BeginNext(queue_);
  }
  if (item == nullptr) return;
  Write(*item);
  {
    const std::lock_guard lock(mutex_);
    item->state = AheadState::Done;
  }
  finished_.notify_all();
}

// On a copying thread.
void PreparedCopies::Write(Item& item) {
  FsError error;
  {
    const CopyThreads::Slot slot(threads_);
    item.written = WriteAhead(item.source->fd, item.name, *item.target, item.plan, item.pending,
                              item.outcome, error, item.Faults());
  }
  if (!item.written || !item.plan.flush) return;
  const CopyFaults* faults = item.Faults();
  item.flushError = faults != nullptr && faults->flushError != 0
                        ? faults->flushError
                        : FlushDescriptor(item.pending.fd, item.plan.wholeFlush);
  item.pending.flushed = item.flushError == 0;
}

// The walk does not copy a file itself that no thread has begun: it would
// take the thread's place while the others wait for their next copies, and
// its own work (the listing, the names) would wait behind the copy.
void PreparedCopies::Finish(Item& item) {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return item.state == AheadState::Done; });
}

// Whether the item holds a copy of the source folder's file meant for this target folder.
bool PreparedCopies::Written(const Item& item, const OpenFolder& source, const OpenFolder& target) {
  return item.source->device == source.Device() && item.source->inode == source.Inode() &&
         (item.elsewhere ||
          (item.target->Device() == target.Device() && item.target->Inode() == target.Inode()));
}

bool PreparedCopies::Place(const OpenFolder& source, const OpenFolder& target,
                           const std::string& name, CopyMode mode, TemporaryNaming& naming,
                           bool& copied, CopyOutcome& outcome, FsError& error) {
  const auto found = std::find_if(items_.begin(), items_.end(), [&](const auto& item) {
    return item->name == name && Written(*item, source, target);
  });
  if (found == items_.end()) return false;
  Item& item = **found;
  Finish(item);
  if (item.plan.mode != mode) {
    // Decided otherwise in its turn: the copy is made there as decided.
    if (item.written) DiscardPending(*item.target, item.pending);
    items_.erase(found);
    return false;
  }
  const std::unique_ptr<Item> taken = std::move(*found);
  items_.erase(found);
  const CopyFaults* faults = taken->Faults();
  if (taken->written && taken->flushError != 0) {
    DiscardPending(*taken->target, taken->pending);
    Discard();
    outcome = CopyOutcome{};
    outcome.failure = CopyFailure::Target;
    error = ErrorFromErrno(taken->flushError);
    copied = false;
    return true;
  }
  if (taken->written && SourceUnchanged(source.Descriptor(), name, taken->pending.source)) {
    if (taken->pending.flushed) Step(faults, "flush");
    const Placing placing = PlacePending(target, name, mode, taken->pending, naming, error, faults);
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
  copied = Redo(*taken, source, target, naming, outcome, error);
  return true;
}

// Made again in its turn, as one copy at a time makes it, with nothing written
// ahead of it left on the disk.
bool PreparedCopies::Redo(Item& item, const OpenFolder& source, const OpenFolder& target,
                          TemporaryNaming& naming, CopyOutcome& outcome, FsError& error) {
  if (item.written) DiscardPending(*item.target, item.pending);
  Discard();
  return CopyIntoFolder(source.Descriptor(), item.name, target, item.name, item.plan.mode, naming,
                        outcome, error, item.Faults());
}

template <typename Drop>
void PreparedCopies::DiscardWhere(Drop drop) {
  std::vector<std::unique_ptr<Item>> dropped;
  {
    std::unique_lock lock(mutex_);
    dropped = TakeOut(lock, finished_, queue_, items_, drop);
  }
  for (const std::unique_ptr<Item>& item : dropped)
    if (item->written) DiscardPending(*item->target, item->pending);
}

void PreparedCopies::Discard() {
  DiscardWhere([](const Item&) { return true; });
}

void PreparedCopies::DiscardOf(const OpenFolder& source) {
  DiscardWhere([&](const Item& item) {
    return item.source->device == source.Device() && item.source->inode == source.Inode();
  });
}

}  // namespace platform
