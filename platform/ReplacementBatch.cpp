// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReplacementBatch.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/TemporaryJournal.h"
#include "platform/TemporaryNames.h"

namespace platform {

namespace {

// Enough flushes in flight for the disk to take them together; more threads
// only wait on the same log.
constexpr std::size_t kFlushThreads = 8;

void Step(const CopyFaults* faults, std::string_view step) {
  if (faults != nullptr && faults->steps) faults->steps(step);
}

}  // namespace

void ReplacementBatch::Prepare(const OpenFolder& source, const OpenFolder& target,
                               const std::vector<std::string>& names, TemporaryNaming& naming,
                               std::vector<std::optional<CopyFaults>> faults) {
  Discard();
  source_ = source.Descriptor();
  target_ = &target;
  items_.resize(names.size());
  std::vector<std::string> reserved(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    items_[i].name = names[i];
    if (i < faults.size()) items_[i].faults = std::move(faults[i]);
    reserved[i] = PartialCopyName(names[i], naming.letters);
    RecordTemporary(target, reserved[i], names[i], CopyMode::Replace, naming);
  }
  // Every temporary name is on the disk before the first of them is made.
  if (naming.journal != nullptr) naming.journal->Flush();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    FsError error;
    item.written = WriteReplacement(source_, item.name, target, item.name, reserved[i], naming,
                                    item.pending, item.outcome, error, item.Faults());
  }
  FlushAll();
}

void ReplacementBatch::FlushAll() {
  struct Due {
    Item* item;
    bool whole;
  };
  std::vector<Due> due;
  for (Item& item : items_) {
    if (!item.written) continue;
    const CopyFaults* faults = item.Faults();
    if (faults != nullptr && faults->flushError != 0) {
      item.flushError = faults->flushError;
    } else {
      due.push_back({&item, FlushesEachCopy(*target_, faults)});
    }
  }
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i; (i = next++) < due.size();)
      due[i].item->flushError = FlushDescriptor(due[i].item->pending.fd, due[i].whole);
  };
  {
    std::vector<std::jthread> pool;
    for (std::size_t k = 1; k < std::min(kFlushThreads, due.size()); ++k) pool.emplace_back(work);
    work();
  }
  for (const Due& flushed : due) {
    if (flushed.item->flushError != 0) continue;
    flushed.item->pending.flushed = true;
    Step(flushed.item->Faults(), "flush");
  }
}

bool ReplacementBatch::Place(const OpenFolder& source, const OpenFolder& target,
                             const std::string& name, TemporaryNaming& naming, bool& copied,
                             CopyOutcome& outcome, FsError& error) {
  if (source.Descriptor() != source_ || &target != target_) return false;
  const auto found = std::find_if(items_.begin(), items_.end(),
                                  [&](const Item& item) { return item.name == name; });
  if (found == items_.end()) return false;
  Item item = std::move(*found);
  items_.erase(found);
  const CopyFaults* faults = item.Faults();
  if (item.written && item.flushError != 0) {
    DiscardReplacement(target, item.pending);
    outcome = CopyOutcome{};
    outcome.failure = CopyFailure::Target;
    error = ErrorFromErrno(item.flushError);
    copied = false;
    return true;
  }
  if (item.written && SourceUnchanged(source_, name, item.pending.source)) {
    copied = PlaceReplacement(target, name, item.pending, naming.versions, error, faults);
    outcome = copied ? item.outcome : CopyOutcome{};
    if (!copied) outcome.failure = CopyFailure::Target;
    return true;
  }
  if (item.written) DiscardReplacement(target, item.pending);
  copied = CopyIntoFolder(source_, name, target, name, CopyMode::Replace, naming, outcome, error,
                          faults);
  return true;
}

void ReplacementBatch::Discard() {
  for (Item& item : items_)
    if (item.written) DiscardReplacement(*target_, item.pending);
  items_.clear();
  target_ = nullptr;
  source_ = -1;
}

}  // namespace platform
