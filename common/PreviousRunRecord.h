// SPDX-License-Identifier: GPL-3.0-or-later
// The previous-run record: the time of each start, kept in the per-user record
// store so that the next start can show it.
#pragma once

#include <ctime>
#include <string>

#include "platform/Clock.h"
#include "platform/RecordStore.h"

namespace common {

// The start-time text: the locale's date, " at ", the locale's time with seconds.
std::string StartTimeText(std::time_t moment);

// Returns the time stored by the previous start ("" when there is none, when it
// cannot be read, or when it is shorter than 10 characters) and stores the
// current time in its place. Failures to store are ignored.
std::string RecordThisRun(platform::RecordStore& records, const platform::Clock& clock,
                          const std::string& keyPath, const std::string& valueName);

}  // namespace common
