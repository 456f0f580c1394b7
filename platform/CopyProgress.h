// SPDX-License-Identifier: GPL-3.0-or-later
// What a copy tells while its bytes go: a large file is copied a step at a
// time, and after each step the watcher hears how far it has come and may stop
// it, so that a pause or a cancel need not wait for the whole file.
#pragma once

#include <cstdint>

namespace platform {

// The bytes a copy writes between two reports to its watcher.
inline constexpr std::int64_t kCopyStepBytes = std::int64_t{16} << 20;

class CopyProgress {
 public:
  virtual ~CopyProgress() = default;
  // After a step, with the bytes of this file written so far. False stops the
  // copy: it fails with CopyFailure::Cancelled and leaves nothing behind.
  virtual bool Copied(std::int64_t bytesSoFar) = 0;
};

}  // namespace platform
