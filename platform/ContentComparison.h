// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a copy holds its source's bytes, read back from the disk where the
// file system lets the cache be dropped, and how a copy found wrong is made
// to be copied again.
#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace platform {

// Reads both files whole and compares them byte by byte (sizes first). The
// copy's cached pages are dropped before it is read (POSIX_FADV_DONTNEED),
// so that what is compared is what the disk gives back, not what the copy
// left in memory; the copy is opened without following a link. error says
// what failed for the two Unreadable answers.
ContentMatch CompareFileContents(const std::string& sourcePath, const std::string& copyPath,
                                 FsError& error);

// Gives the copy the modification time 1970-01-01 00:00:00 UTC (its access
// time unchanged, no link followed), which no source of a later date passes
// as unmodified: the next back-up of new and modified files copies it again.
bool MarkCopyOutOfDate(const std::string& copyPath, FsError& error);

}  // namespace platform
