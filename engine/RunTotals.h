// SPDX-License-Identifier: GPL-3.0-or-later
// What a back-up will copy, added up while it runs: a second reading of the
// source tree, on a thread beside the walk, with the walk's own rules (the
// folders it visits, the skip list, the extension pattern, the modified-since
// limit and, for the new-and-modified back-up, the modified rule against the
// parallel target folder). Its totals let the progress tell a time left.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/OperationContext.h"
#include "engine/RunState.h"
#include "setup/Setup.h"

namespace engine {

struct RunTotals {
  std::int64_t files = 0;
  std::int64_t bytes = 0;
};

// What the count takes of a run, as a copy that a thread may keep.
struct TotalsRules {
  setup::Setup setup;
  Operation operation = Operation::BackupAllFiles;
  std::vector<std::string> excludedFilepaths;  // the skip list, split
  int modifiedSinceDays = -1;
  long todayJdn = 0;
  long secondsWest = 0;
};
TotalsRules TotalsRulesOf(const OperationContext& ctx);

// Adds up the files the run would copy and their bytes. Folders that cannot be
// read add nothing. False when `stop` ended it first.
bool CountRunTotals(platform::FileSystem& fs, const TotalsRules& rules,
                    const std::atomic<bool>& stop, RunTotals& totals);

class RunTotalsReading {
 public:
  // Reads on a thread of its own where the file system lets two threads read
  // folders; elsewhere there are no totals, and the progress goes without.
  RunTotalsReading(platform::FileSystem& fs, TotalsRules rules);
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
