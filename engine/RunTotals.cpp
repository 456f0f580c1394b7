// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RunTotals.h"

#include <algorithm>
#include <utility>

#include "platform/ThreadPriority.h"

namespace engine {

bool CountRunTotals(platform::FileSystem& fs, const ReadingRules& rules,
                    const std::atomic<bool>& stop, RunTotals& totals) {
  RunTotals counted;
  const bool whole = ReadRun(fs, rules, stop, [&](const FileToCopy& copy) {
    ++counted.files;
    counted.bytes += std::max<std::int64_t>(copy.file.size, 0);
    return true;
  });
  totals = counted;
  return whole;
}

RunTotalsReading::RunTotalsReading(platform::FileSystem& fs, ReadingRules rules) {
  if (!fs.ReadsFoldersInParallel()) return;
  thread_ = std::thread([this, &fs, rules = std::move(rules)] {
    // The walk is what the user waits for; this reading only tells how long.
    platform::YieldToOtherThreads();
    if (CountRunTotals(fs, rules, stop_, totals_)) done_.store(true, std::memory_order_release);
  });
}

RunTotalsReading::~RunTotalsReading() {
  stop_.store(true, std::memory_order_relaxed);
  if (thread_.joinable()) thread_.join();
}

std::optional<RunTotals> RunTotalsReading::Result() const {
  if (!done_.load(std::memory_order_acquire)) return std::nullopt;
  return totals_;
}

}  // namespace engine
