// SPDX-License-Identifier: GPL-3.0-or-later
// What a back-up will copy, added up while it runs by a reading of its trees
// beside the walk (engine/RunReading). Its totals let the progress tell a time left.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

#include "engine/RunReading.h"

namespace engine {

struct RunTotals {
  std::int64_t files = 0;
  std::int64_t bytes = 0;
};

// Adds up the files the run would copy and their bytes. Folders that cannot be
// read add nothing. False when `stop` ended it first.
bool CountRunTotals(platform::FileSystem& fs, const ReadingRules& rules,
                    const std::atomic<bool>& stop, RunTotals& totals);

class RunTotalsReading {
 public:
  // Reads on a thread of its own where the file system lets two threads read
  // folders; elsewhere there are no totals, and the progress goes without.
  RunTotalsReading(platform::FileSystem& fs, ReadingRules rules);
  // Stops the reading where it is.
  ~RunTotalsReading();
  RunTotalsReading(const RunTotalsReading&) = delete;
  RunTotalsReading& operator=(const RunTotalsReading&) = delete;

  // The totals once the reading has finished.
  std::optional<RunTotals> Result() const;

 private:
  RunTotals totals_;
  std::atomic<bool> done_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace engine
