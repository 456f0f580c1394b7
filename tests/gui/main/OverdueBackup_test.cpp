// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up line that says the last-run setup's back-ups have fallen behind.
#include <gtest/gtest.h>

#include <QLabel>
#include <fstream>

#include "engine/OutcomeRecord.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::Find;
using testing_support::MainWindowHarness;

constexpr std::time_t kDay = 24 * 60 * 60;

TEST(OverdueBackup, TheStartUpLineAppearsOnlyWhenTheLastSuccessIsOlderThanTheDays) {
  struct Case {
    int daysSinceSuccess;  // -1: attempted, never succeeded
    std::string settings;  // quillmere.ini
    std::string line;      // "" for a hidden line; <target> stands for the target folder
  };
  const Case cases[] = {
      {2, "", ""},
      {9, "", "The last back-up to <target> was 9 days ago."},
      {9, "[Notifications]\nOverdueDays=10\n", ""},
      {2, "[Notifications]\nOverdueDays=1\n", "The last back-up to <target> was 2 days ago."},
      {-1, "", "No back-up to <target> has succeeded yet."},
  };
  for (const Case& c : cases) {
    testing_support::TestTree tree;
    MainWindowHarness harness;
    setup::Setup last;
    last.sourceFolder = tree.Folder("source") + "/";
    last.targetFolder = tree.Folder("target") + "/";
    tree.File("source/a.txt", "a");
    harness.WriteLastRun(last);
    std::ofstream(harness.configHome() + "/quillmere.ini") << c.settings;
    const std::time_t now = harness.clock.now;
    const std::time_t success = c.daysSinceSuccess < 0 ? 0 : now - c.daysSinceSuccess * kDay;
    platform::FsError error;
    ASSERT_TRUE(engine::WriteOutcome(harness.fs, engine::OutcomeFolder(),
                                     {last.targetFolder, now - kDay, "x", success, ""}, error));

    gui::MainWindow& window = harness.Load();
    const QLabel* line = Find<QLabel>(window, "lblOverdueBackup");
    std::string expected = c.line;
    if (const std::size_t at = expected.find("<target>"); at != std::string::npos)
      expected.replace(at, 8, tree.Path("target"));
    EXPECT_EQ(line->isVisible(), !expected.empty()) << c.settings << c.daysSinceSuccess;
    if (!expected.empty()) {
      EXPECT_EQ(ProgramText(line->text()), expected);
    }
  }
}

}  // namespace
