// SPDX-License-Identifier: GPL-3.0-or-later
// The three shutdown effects: the commands they run with the system's programs
// and with a replacement, and the stub every test program runs with.
#include "platform/SystemShutdown.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TestTree.h"

namespace {

using platform::SystemShutdown;
using testing_support::RecordingCommandRunner;
using Commands = std::vector<std::vector<std::string>>;

const std::string kComment = "Quillmere will power off this computer at 10:00:30.\nStop it there";

void RunAllThree(SystemShutdown& shutdown) {
  shutdown.Announce(kComment);
  shutdown.PowerOff();
  shutdown.CancelPending();
}

TEST(SystemShutdown, RunsTheSystemsPrograms) {
  RecordingCommandRunner runner;
  SystemShutdown shutdown(runner, "");
  RunAllThree(shutdown);
  EXPECT_EQ(runner.commands, (Commands{{"/usr/bin/wall", kComment},
                                       {"/sbin/shutdown", "-P", "now"},
                                       {"/sbin/shutdown", "-c"}}));
}

TEST(SystemShutdown, AReplacementGetsTheEffectAsItsFirstArgument) {
  RecordingCommandRunner runner;
  SystemShutdown shutdown(runner, "/opt/try/fake-shutdown");
  RunAllThree(shutdown);
  EXPECT_EQ(runner.commands, (Commands{{"/opt/try/fake-shutdown", "announce", kComment},
                                       {"/opt/try/fake-shutdown", "poweroff"},
                                       {"/opt/try/fake-shutdown", "cancel"}}));
}

TEST(SystemShutdown, HandsBackWhatTheRunnerReports) {
  RecordingCommandRunner runner;
  runner.result = platform::CommandResult{};
  runner.result.startError = ENOENT;
  SystemShutdown shutdown(runner, "");
  for (const platform::CommandResult& result :
       {shutdown.Announce(kComment), shutdown.PowerOff(), shutdown.CancelPending()}) {
    EXPECT_FALSE(result.started);
    EXPECT_EQ(result.startError, ENOENT);
  }
}

// ctest gives every test program the recording stub in place of the system's
// programs: this proves it for one, and the real runner reaches only the stub.
TEST(SystemShutdown, TestsRunWithTheRecordingStub) {
  const char* replacement = std::getenv(platform::kShutdownCommandVariable);
  ASSERT_NE(replacement, nullptr) << "run the tests through ctest";
  ASSERT_TRUE(std::string(replacement).ends_with("/tests/support/shutdown-stub.sh")) << replacement;

  testing_support::TestTree tree;
  const std::string log = tree.Path("calls.log");
  const char* previousLog = std::getenv("QUILLMERE_SHUTDOWN_STUB_LOG");
  const std::string savedLog = previousLog != nullptr ? previousLog : "";
  setenv("QUILLMERE_SHUTDOWN_STUB_LOG", log.c_str(), 1);

  platform::PosixCommandRunner runner;
  SystemShutdown shutdown = SystemShutdown::FromEnvironment(runner);
  EXPECT_TRUE(shutdown.Announce(kComment).Succeeded());
  EXPECT_TRUE(shutdown.PowerOff().Succeeded());
  EXPECT_TRUE(shutdown.CancelPending().Succeeded());

  if (previousLog != nullptr) {
    setenv("QUILLMERE_SHUTDOWN_STUB_LOG", savedLog.c_str(), 1);
  } else {
    unsetenv("QUILLMERE_SHUTDOWN_STUB_LOG");
  }
  EXPECT_EQ(tree.Read("calls.log"), "announce " + kComment + "\npoweroff\ncancel\n");
}

}  // namespace
