// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's part for the user who is not looking: its notification at the
// end of a run and the action that opens the log, the sleep inhibitor while it
// copies, the outcome it keeps, and `status` over those outcomes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/OutcomeRecord.h"
#include "platform/PosixFileSystem.h"
#include "tests/cli/RunnerProcess.h"
#include "tests/support/FakeDesktopBus.h"
#include "tests/support/TestTree.h"

namespace cli_tests {
namespace {

using testing_support::FakeDesktopServices;
using testing_support::PrivateBus;
using testing_support::TestTree;

constexpr std::time_t kDay = 24 * 60 * 60;

// Sets an environment variable for the runners a test starts.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

 private:
  const char* name_;
  std::string old_;
};

class RunnerNoticesTest : public ::testing::Test {
 protected:
  RunnerNoticesTest() {
    home = tree.Path("home");
    MakeRunnerHome(home);
    tree.File("source/a.txt", "a");
    tree.File("source/b.txt", "b");
    tree.Folder("target");
    // xdg-open stands in as a script that writes down what it was asked to open.
    tree.File("bin/xdg-open",
              "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + tree.Path("opened") + "\"\n");
    chmod(tree.Path("bin/xdg-open").c_str(), 0755);
  }

  std::vector<std::string> Folders(std::vector<std::string> arguments) const {
    arguments.insert(arguments.end(),
                     {"--source", tree.Path("source"), "--target", tree.Path("target")});
    return arguments;
  }
  std::string OutcomeFolder() const { return home + "/state/quillmere/outcomes"; }

  TestTree tree;
  std::string home;
  PrivateBus bus{tree.Folder("bus")};
  FakeDesktopServices services{bus.Address()};
  ScopedVariable session{"DBUS_SESSION_BUS_ADDRESS", bus.Address()};
  ScopedVariable system{"DBUS_SYSTEM_BUS_ADDRESS", bus.Address()};
  ScopedVariable path{"PATH", tree.Path("bin") + ":" + getenv("PATH")};
  platform::PosixFileSystem fs{nullptr};
};

TEST_F(RunnerNoticesTest, ABackUpIsToldAwakeAndItsActionOpensTheLog) {
  RunnerProcess runner(home, Folders({}));
  ASSERT_TRUE(services.WaitForNotifications(1));
  const testing_support::NotifyCall call = services.Notifications()[0];
  EXPECT_EQ(call.summary, "2 files copied");
  EXPECT_NE(call.body.find(" to " + tree.Path("target")), std::string::npos) << call.body;
  EXPECT_EQ(call.actions, (std::vector<std::string>{"default", "Open the log"}));
  // The lock was taken for the copy and let go when the run ended, before it was told.
  ASSERT_EQ(services.Inhibits().size(), 1U);
  EXPECT_EQ(services.Inhibits()[0],
            (testing_support::InhibitCall{"sleep:idle", "Quillmere",
                                          "Backing up to " + tree.Path("target") + "/", "block"}));
  EXPECT_TRUE(call.inhibitorsReleasedFirst);

  services.InvokeAction(call.id, "default");
  const RunnerResult result = runner.Wait();
  EXPECT_EQ(result.status, 0) << result.err;
  const std::string opened = tree.Read("opened");
  EXPECT_EQ(opened.rfind(home + "/state/quillmere/reports/", 0), 0U) << opened;

  const engine::OutcomeRecord record =
      engine::ReadOutcome(fs, OutcomeFolder(), tree.Path("target"));
  EXPECT_EQ(record.attemptOutcome, "2 files copied");
  EXPECT_NE(record.successTime, 0);
}

TEST_F(RunnerNoticesTest, NoNotifyAndACheckThatCopiesNothingHoldNoLock) {
  const RunnerResult quiet = RunRunner(home, Folders({"--no-notify"}));
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_TRUE(services.Notifications().empty());  // the runner has ended: nothing came
  EXPECT_EQ(services.Inhibits().size(), 1U);      // it still kept the computer awake

  RunnerProcess check(home, Folders({"check-state"}));
  ASSERT_TRUE(services.WaitForNotifications(1));
  EXPECT_EQ(services.Notifications()[0].summary, "Nothing to copy");
  services.Close(services.Notifications()[0].id);
  EXPECT_EQ(check.Wait().status, 0);
  EXPECT_EQ(services.Inhibits().size(), 1U);
  EXPECT_FALSE(std::ifstream(tree.Path("opened")).good());
}

TEST_F(RunnerNoticesTest, StatusTellsEachTargetAndExitsOneWhenOneIsOverdue) {
  const RunnerResult none = RunRunner(home, {"status"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "No back-up has been recorded yet.\n");

  const std::time_t now = std::time(nullptr);
  platform::FsError error;
  ASSERT_TRUE(engine::WriteOutcome(
      fs, OutcomeFolder(), {"/media/fresh", now - kDay, "Nothing to copy", now - kDay, ""}, error));
  const RunnerResult fresh = RunRunner(home, {"status"});
  EXPECT_EQ(fresh.status, 0) << fresh.out;
  EXPECT_NE(fresh.out.find("/media/fresh\n  last success: "), std::string::npos) << fresh.out;
  EXPECT_NE(fresh.out.find(" (1 day ago)\n  last attempt: "), std::string::npos) << fresh.out;
  EXPECT_NE(fresh.out.find(": Nothing to copy\n"), std::string::npos) << fresh.out;

  ASSERT_TRUE(engine::WriteOutcome(
      fs, OutcomeFolder(),
      {"/media/stale", now, "Refused: The target folder does not exist.", now - 8 * kDay, ""},
      error));
  const RunnerResult stale = RunRunner(home, {"status"});
  EXPECT_EQ(stale.status, 1);
  EXPECT_NE(stale.out.find("/media/stale\n  last success: "), std::string::npos) << stale.out;
  EXPECT_NE(stale.out.find("(8 days ago)"), std::string::npos) << stale.out;
  EXPECT_NE(stale.out.find("  overdue: no successful back-up in the last 7 days\n"),
            std::string::npos)
      << stale.out;

  // The days are a setting.
  std::ofstream(home + "/config/quillmere.ini") << "[Notifications]\nOverdueDays=10\n";
  EXPECT_EQ(RunRunner(home, {"status"}).status, 0);
}

}  // namespace
}  // namespace cli_tests
