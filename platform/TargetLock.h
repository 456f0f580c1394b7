// SPDX-License-Identifier: GPL-3.0-or-later
// One run per target folder: an advisory lock (flock) on the folder's own
// descriptor, which every user's run on that folder meets and which the kernel
// drops when its holder ends, however it ends. The holder's process id goes into
// a small record in the user's runtime folder, so that a second run can say who
// holds the target.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/FileSystem.h"

namespace platform {

class TargetLock {
 public:
  enum class Result {
    Taken,
    HeldByAnother,
    // The folder cannot be opened, or its file system keeps no such locks.
    NotAvailable,
  };

  TargetLock() = default;
  ~TargetLock();
  TargetLock(const TargetLock&) = delete;
  TargetLock& operator=(const TargetLock&) = delete;

  // Takes the lock without waiting and records this process as its holder. A
  // record that cannot be written (no runtime folder of the user's own) leaves
  // the lock taken. The error is set for NotAvailable.
  Result Take(const std::string& folder, FsError& error);
  // After HeldByAnother: the holder's process id from its record; 0 when not
  // known (a run of another user, or a holder that has not written it yet).
  pid_t Holder() const { return holder_; }
  // Removes the record and drops the lock; the destructor does it too.
  void Release();

 private:
  int folder_ = -1;   // the locked folder's descriptor
  int records_ = -1;  // the runtime folder, while this lock's record is in it
  std::string recordName_;
  pid_t holder_ = 0;
};

}  // namespace platform
