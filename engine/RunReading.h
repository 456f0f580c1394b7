// SPDX-License-Identifier: GPL-3.0-or-later
// A second reading of a copying run's two trees, on a thread beside the walk:
// folder by folder in the walk's order and with the walk's own rules (the
// folders it visits, the skip list, the extension pattern, the modified-since
// limit and, for the new-and-modified back-up, the modified rule against the
// parallel target folder), it meets every file the run will copy.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/OperationContext.h"
#include "engine/RunState.h"
#include "setup/Setup.h"

namespace engine {

// What the reading takes of a run, as a copy that a thread may keep.
struct ReadingRules {
  setup::Setup setup;
  Operation operation = Operation::BackupAllFiles;
  std::vector<std::string> excludedFilepaths;  // the skip list, split
  int modifiedSinceDays = -1;
  long todayJdn = 0;
  long secondsWest = 0;
};
ReadingRules ReadingRulesOf(const OperationContext& ctx);

// A file the run will copy.
struct FileToCopy {
  // Its folder's number in the walk's order: the root's is 0, and each folder
  // the walk goes into has the next, counted before it is opened.
  std::uint64_t folder = 0;
  const std::shared_ptr<const platform::OpenFolder>& source;
  // The parallel target folder; none where it is missing or was not read.
  const std::shared_ptr<const platform::OpenFolder>& target;
  const platform::FileEntry& file;
  bool replaces = false;  // the target holds a previous copy, which it is modified against
};

// Reads the trees, telling `copied` of each file to copy; `copied` answers
// false to end the reading there. Folders that cannot be read hold nothing.
// False when `stop` or `copied` ended it first.
bool ReadRun(platform::FileSystem& fs, const ReadingRules& rules, const std::atomic<bool>& stop,
             const std::function<bool(const FileToCopy&)>& copied);

}  // namespace engine
