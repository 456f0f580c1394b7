// SPDX-License-Identifier: GPL-3.0-or-later
// A run's outcome in one line, for its notification and its record, and the
// line that says a back-up is overdue.
#pragma once

#include <ctime>
#include <string>

#include "engine/OutcomeRecord.h"
#include "engine/RunState.h"

namespace engine {

// "1,204 files copied, 2 errors", "Nothing to copy", "Stopped: 3 files copied",
// "12 files to copy" (a check), "Refused: " and the refusal's first line; ""
// for a listing, which copies nothing and has nothing to tell.
std::string OutcomeLine(const RunState& run, bool ran, const std::string& refusal);

// A back-up that ran to its end without an error.
bool BackupSucceeded(const RunState& run, bool ran);

// Whole days from `since` to `now`.
int DaysBetween(std::time_t since, std::time_t now);

// Whether the record's last success is older than `days` (or there has been
// none, though back-ups were attempted).
bool BackupOverdue(const OutcomeRecord& record, std::time_t now, int days);

// "The last back-up to /media/usb was 9 days ago." or "No back-up to /media/usb
// has succeeded yet."; "" when the back-up is not overdue.
std::string OverdueLine(const OutcomeRecord& record, std::time_t now, int days);

// The local day of `moment`, "2026-12-19".
std::string LocalDay(std::time_t moment);

}  // namespace engine
