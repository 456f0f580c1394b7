// SPDX-License-Identifier: GPL-3.0-or-later
// What became of the back-ups to each target folder: the last attempt with its
// outcome and the last success, one small file per target beside the run logs,
// so that a missed back-up is noticed and the runner's status can tell.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace engine {

struct OutcomeRecord {
  std::string target;           // the target folder, without a trailing separator
  std::time_t attemptTime = 0;  // 0: no attempt recorded
  std::string attemptOutcome;   // its outcome line ("1,204 files copied, 2 errors")
  std::time_t successTime = 0;  // 0: no back-up has succeeded
  std::string missedNoticeDay;  // "2026-12-19": the day the missed-back-up notice was given
};

// $XDG_STATE_HOME/quillmere/outcomes; "" when there is no state folder.
std::string OutcomeFolder();

// The record of `target` in `folder`; an empty one (with the target) when there
// is none or when the file found is another target's.
OutcomeRecord ReadOutcome(platform::FileSystem& fs, const std::string& folder,
                          const std::string& target);
// Every target's record in `folder`, ordered by target folder.
std::vector<OutcomeRecord> ReadAllOutcomes(platform::FileSystem& fs, const std::string& folder);
// Replaces the target's record with one rename, so that a reader or a kill
// never finds half a record; makes the folder when it is missing.
bool WriteOutcome(platform::FileSystem& fs, const std::string& folder, const OutcomeRecord& record,
                  platform::FsError& error);

}  // namespace engine
