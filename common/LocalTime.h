// SPDX-License-Identifier: GPL-3.0-or-later
// A moment as the local clock reads it, in a strftime format: how the run
// logs, the status, the versions list and the restored names write times.
#pragma once

#include <ctime>
#include <string>

namespace common {

// "" when the moment has no local time.
std::string LocalTimeText(std::time_t moment, const char* format);

}  // namespace common
