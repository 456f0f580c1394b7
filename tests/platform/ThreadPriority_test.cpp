// SPDX-License-Identifier: GPL-3.0-or-later
// A helper thread yields to the others, and only that thread does.
#include "platform/ThreadPriority.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace {

int NiceOf(pid_t thread) {
  return getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
}

long IoClassOf(pid_t thread) {
  constexpr int kIoprioWhoProcess = 1;
  return syscall(SYS_ioprio_get, kIoprioWhoProcess, static_cast<int>(thread)) >> 13;
}

TEST(ThreadPriority, TheHelperThreadGetsTheLowestPriorityAndTheIdleDiskClass) {
  const int niceBefore = NiceOf(gettid());
  const long ioBefore = IoClassOf(gettid());
  int helperNice = 0;
  long helperIo = 0;
  std::thread helper([&] {
    platform::YieldToOtherThreads();
    helperNice = NiceOf(gettid());
    helperIo = IoClassOf(gettid());
  });
  helper.join();
  EXPECT_EQ(helperNice, 19);
  EXPECT_EQ(helperIo, 3) << "the idle class";
  EXPECT_EQ(NiceOf(gettid()), niceBefore) << "the calling thread keeps its own";
  EXPECT_EQ(IoClassOf(gettid()), ioBefore);
}

}  // namespace
