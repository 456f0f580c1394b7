// SPDX-License-Identifier: GPL-3.0-or-later
// A target compared with its source without copying anything: each copy that
// the modified rule takes for backed up (same size, same time) is read back
// and compared byte by byte, so that a copy damaged on the target disk shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/FileSystem.h"

namespace engine {

struct TargetVerification {
  std::int32_t compared = 0;     // copies read back and compared
  std::int32_t differing = 0;    // of those, copies whose bytes differ from their source's
  std::int32_t notBackedUp = 0;  // copies that a back-up would replace (size or time differ)
  std::int32_t unreadable = 0;   // folders or files that could not be read
};

// Walks the target folder (no link followed) and compares each regular file
// with the source file at its place. A copy whose source is gone, or is no
// regular file, is passed over: the target keeps files its source removed.
// Each differing copy and each failure is handed to `line`, as a report line.
// Folders are given with their trailing separator. The walk ends before the
// next file once `stopRequested` says so.
TargetVerification VerifyTarget(platform::FileSystem& fs, const std::string& sourceFolder,
                                const std::string& targetFolder,
                                const std::function<void(const std::string&)>& line,
                                const std::function<bool()>& stopRequested);

}  // namespace engine
