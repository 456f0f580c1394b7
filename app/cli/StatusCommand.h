// SPDX-License-Identifier: GPL-3.0-or-later
// `quillmere-cli status`: for each target folder that back-ups were made to,
// the last success and the last attempt with its outcome, for monitoring.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

#include "platform/FileSystem.h"

namespace cli {

// Prints the records in `outcomeFolder` to `out`; 1 when a target's last
// success is older than `overdueDays` (or none succeeded), else 0.
int PrintStatus(platform::FileSystem& fs, const std::string& outcomeFolder, std::time_t now,
                int overdueDays, std::FILE* out);

}  // namespace cli
