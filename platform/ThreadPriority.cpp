// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ThreadPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// From linux/ioprio.h, which the C library does not wrap.
constexpr int kIoprioWhoProcess = 1;
constexpr int kIoprioClassIdle = 3;
constexpr int kIoprioClassShift = 13;

}  // namespace

void YieldToOtherThreads() {
  // On Linux both act on one thread when given its thread id.
  const auto thread = static_cast<id_t>(gettid());
  setpriority(PRIO_PROCESS, thread, 19);
  syscall(SYS_ioprio_set, kIoprioWhoProcess, static_cast<int>(thread),
          kIoprioClassIdle << kIoprioClassShift);
}

}  // namespace platform
