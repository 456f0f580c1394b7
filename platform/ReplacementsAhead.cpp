// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReplacementsAhead.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/TemporaryJournal.h"

namespace platform {

namespace {

// What is held at most: as many files and bytes as the walk holds ahead in a folder.
constexpr std::size_t kMostFiles = 64;
constexpr std::int64_t kMostBytes = std::int64_t{32} << 20;

bool SameFolder(const OpenFolder& a, const OpenFolder& b) {
  return a.Device() == b.Device() && a.Inode() == b.Inode();
}

}  // namespace

void ReplacementsAhead::Begin() {
  const std::lock_guard lock(mutex_);
  ended_ = false;
  wanted_ = false;
  refused_ = false;
  walkAt_ = 0;
}

bool ReplacementsAhead::AwaitFirstReplacement() {
  std::unique_lock lock(mutex_);
  reader_.wait(lock, [&] { return ended_ || wanted_; });
  return !ended_;
}

bool ReplacementsAhead::Room(std::int64_t size) const {
  return items_.size() < kMostFiles && bytes_ + size <= kMostBytes;
}

AheadAnswer ReplacementsAhead::Add(std::shared_ptr<const OpenFolder> source,
                                   std::shared_ptr<const OpenFolder> target,
                                   const std::string& name, std::int64_t size,
                                   std::uint64_t folder) {
  // Where each copy is flushed on its own (FUSE, network), unnamed files are
  // not made, and a reading ahead would only double the requests.
  if (FlushesEachCopy(*target)) return AheadAnswer::Refused;
  size = std::max<std::int64_t>(size, 0);
  if (size > kMostBytes) return AheadAnswer::Passed;
  AheadPlan plan = PlanAhead(*target, name, CopyMode::Replace, letters_);
  if (!plan.unnamed) return AheadAnswer::Refused;
  auto item = std::make_unique<Item>();
  item->source = std::move(source);
  item->target = std::move(target);
  item->name = name;
  item->folder = folder;
  item->size = size;
  item->plan = std::move(plan);
  {
    std::unique_lock lock(mutex_);
    readerWaits_ = true;
    reader_.wait(lock, [&] { return ended_ || refused_ || folder <= walkAt_ || Room(size); });
    readerWaits_ = false;
    if (ended_ || refused_) return AheadAnswer::Refused;
    if (folder <= walkAt_) return AheadAnswer::Passed;
    bytes_ += size;
    queue_.push_back(item.get());
    items_.push_back(std::move(item));
  }
  threads_.Run([this] { WriteNext(); });
  return AheadAnswer::Taken;
}

void ReplacementsAhead::WriteNext() {
  Item* item = nullptr;
  {
    const std::lock_guard lock(mutex_);
    item = BeginNext(queue_);
  }
  if (item == nullptr) return;
  Write(*item);
  done_.notify_all();
}

// On a copying thread.
void ReplacementsAhead::Write(Item& item) {
  FsError error;
  {
    const CopyThreads::Slot slot(threads_);
    item.written = WriteAhead(item.source->Descriptor(), item.name, *item.target, item.plan,
                              item.pending, item.outcome, error);
  }
  if (item.written) {
    item.flushError = FlushDescriptor(item.pending.fd, item.plan.wholeFlush);
    item.pending.flushed = item.flushError == 0;
  }
  const int failure = error.systemError;
  const std::lock_guard lock(mutex_);
  item.state = AheadState::Done;
  // A file system that makes no unnamed files refuses every later one too.
  if (!item.written && item.outcome.failure == CopyFailure::Target &&
      (failure == EOPNOTSUPP || failure == EISDIR || failure == EINVAL)) {
    refused_ = true;
  }
}

void ReplacementsAhead::WalkReplaces() {
  {
    const std::lock_guard lock(mutex_);
    if (wanted_) return;
    wanted_ = true;
  }
  reader_.notify_all();
}

// Once per folder of the walk: costs a lock and nothing more where nothing is held.
void ReplacementsAhead::WalkReaches(std::uint64_t folder) {
  {
    const std::lock_guard lock(mutex_);
    walkAt_ = folder;
    if (items_.empty() && !readerWaits_) return;
  }
  reader_.notify_all();
  DiscardWhere([&](const Item& item) { return item.folder < folder; });
}

bool ReplacementsAhead::Holds(const OpenFolder& source, const std::string& name) {
  const std::lock_guard lock(mutex_);
  for (const std::unique_ptr<Item>& item : items_)
    if (item->name == name && SameFolder(*item->source, source)) return true;
  return false;
}

std::size_t ReplacementsAhead::Held() {
  const std::lock_guard lock(mutex_);
  return items_.size();
}

// The held replacement of the file, once a thread has written it; no longer held.
std::unique_ptr<ReplacementsAhead::Item> ReplacementsAhead::Take(const OpenFolder& source,
                                                                 const std::string& name) {
  std::unique_lock lock(mutex_);
  const auto found = std::find_if(items_.begin(), items_.end(), [&](const auto& item) {
    return item->name == name && SameFolder(*item->source, source);
  });
  if (found == items_.end()) return nullptr;
  // The walk waits for a thread rather than copy the file itself: the others
  // would wait for their next copies meanwhile.
  Item* item = found->get();
  done_.wait(lock, [&] { return item->state == AheadState::Done; });
  std::unique_ptr<Item> taken = std::move(*std::find_if(
      items_.begin(), items_.end(), [&](const auto& held) { return held.get() == item; }));
  std::erase(items_, nullptr);
  bytes_ -= taken->size;
  lock.unlock();
  reader_.notify_all();
  return taken;
}

bool ReplacementsAhead::Place(const OpenFolder& source, const OpenFolder& target,
                              const std::string& name, CopyMode mode, TemporaryNaming& naming,
                              bool& copied, CopyOutcome& outcome, FsError& error) {
  const std::unique_ptr<Item> item = Take(source, name);
  if (item == nullptr) return false;
  // Written into another folder than the walk's by that name (the folder was
  // replaced meanwhile), it is not used either.
  const bool usable = item->written && item->flushError == 0 && mode == CopyMode::Replace &&
                      SameFolder(*item->target, target) &&
                      SourceUnchanged(source.Descriptor(), name, item->pending.source);
  if (!usable || !Recorded(*item, target, mode, naming)) {
    if (item->written) DiscardPending(*item->target, item->pending);
    // A failure may be the disk's: the copy in its turn meets it as one copy at a time would.
    if (!item->written || item->flushError != 0) Discard();
    return false;
  }
  const Placing placing = PlacePending(target, name, mode, item->pending, naming, error);
  if (placing == Placing::Redo) return false;
  copied = placing == Placing::Placed;
  if (copied) {
    outcome = item->outcome;
    return true;
  }
  Discard();
  outcome = CopyOutcome{};
  outcome.failure = CopyFailure::Target;
  return true;
}

// The temporary name is in the journal, flushed, with the previous copy the
// target now holds: recorded ahead with the others held, or now with them.
bool ReplacementsAhead::Recorded(Item& item, const OpenFolder& target, CopyMode mode,
                                 TemporaryNaming& naming) {
  if (naming.journal == nullptr) return true;
  const ino_t previous = SwappedPreviousCopy(target, item.name, mode, naming);
  if (item.recorded && item.recordedPrevious == previous) return true;
  if (!RecordTemporary(target, item.plan.reserved, item.name, previous, naming)) return false;
  RecordOthers(naming);
  naming.journal->Flush();
  return true;
}

// The temporary names of the replacements held that are not in the journal
// yet, so that their turns need no flush of their own. A name recorded for a
// copy that is then given up names no file, which the journal's reader takes
// as a leftover already gone.
void ReplacementsAhead::RecordOthers(TemporaryNaming& naming) {
  const std::lock_guard lock(mutex_);
  for (const std::unique_ptr<Item>& item : items_) {
    if (item->recorded) continue;
    item->recordedPrevious =
        SwappedPreviousCopy(*item->target, item->name, CopyMode::Replace, naming);
    item->recorded = RecordTemporary(*item->target, item->plan.reserved, item->name,
                                     item->recordedPrevious, naming);
  }
}

template <typename Drop>
void ReplacementsAhead::DiscardWhere(Drop drop) {
  std::vector<std::unique_ptr<Item>> dropped;
  {
    std::unique_lock lock(mutex_);
    dropped = TakeOut(lock, done_, queue_, items_, drop);
    for (const std::unique_ptr<Item>& item : dropped) bytes_ -= item->size;
  }
  if (!dropped.empty()) reader_.notify_all();
  for (const std::unique_ptr<Item>& item : dropped)
    if (item->written) DiscardPending(*item->target, item->pending);
}

void ReplacementsAhead::Discard() {
  DiscardWhere([](const Item&) { return true; });
}

void ReplacementsAhead::DiscardOf(const OpenFolder& source) {
  DiscardWhere([&](const Item& item) { return SameFolder(*item.source, source); });
}

void ReplacementsAhead::End() {
  {
    const std::lock_guard lock(mutex_);
    ended_ = true;
  }
  reader_.notify_all();
  Discard();
}

}  // namespace platform
