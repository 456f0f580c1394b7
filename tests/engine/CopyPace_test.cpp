// SPDX-License-Identifier: GPL-3.0-or-later
// What a copying run asks of the system and of the window besides the copies:
// the target's free space read once and then on a timer or a byte budget, and
// the progress labels made when they can be shown, not for every file.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "common/Messages.h"
#include "engine/ProgressLabels.h"
#include "engine/TargetFreeSpace.h"
#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using engine::Operation;
using engine::ReportLabel;
using engine::TargetFreeSpace;
using platform::FsOperation;

class FreeSpaceReadingTest : public EngineTest {
 protected:
  int Readings() const { return fs.Calls(FsOperation::FreeSpace); }
};

TEST_F(FreeSpaceReadingTest, TheEstimateServesUntilTheTimerOrTheByteBudgetRunsOut) {
  fs.SetFreeSpace(1'000'000'000, 2'000'000'000);
  TargetFreeSpace space(fs, clock, target);
  ASSERT_EQ(space.ForNewFile(100), 1e9);
  space.Written(100);  // takes a whole block
  EXPECT_EQ(space.ForNewFile(100), 1e9 - 4096);
  EXPECT_EQ(space.Current(), 1e9 - 4096);
  EXPECT_EQ(Readings(), 1);

  clock.steadyMilliseconds += engine::kFreeSpaceReadingMs - 1;
  space.ForNewFile(100);
  EXPECT_EQ(Readings(), 1);
  clock.steadyMilliseconds += 1;
  EXPECT_EQ(space.ForNewFile(100), 1e9);  // read again: the disk says what it has
  EXPECT_EQ(Readings(), 2);

  space.Written(static_cast<std::int64_t>(engine::kFreeSpaceReadingBytes) - 4096);
  space.ForNewFile(100);
  EXPECT_EQ(Readings(), 2);
  space.Written(1);
  space.ForNewFile(100);
  EXPECT_EQ(Readings(), 3);
}

TEST_F(FreeSpaceReadingTest, AFileTheEstimateMayNotHoldIsCheckedAgainstAFreshReading) {
  fs.SetFreeSpace(100'000, 1'000'000);
  TargetFreeSpace space(fs, clock, target);
  space.ForNewFile(10);
  space.Written(90'000);  // 90,112 on the disk: 9,888 left by the estimate
  EXPECT_EQ(space.ForNewFile(9'000), 9'888);
  EXPECT_EQ(Readings(), 1);
  // Another program freed room meanwhile: the fresh reading decides.
  fs.SetFreeSpace(50'000, 1'000'000);
  EXPECT_EQ(space.ForNewFile(9'888), 50'000);
  EXPECT_EQ(Readings(), 2);
}

TEST_F(FreeSpaceReadingTest, AFailedReadingSkipsTheCheckUntilTheNextReading) {
  fs.SetFreeSpace(100'000, 1'000'000);
  fs.Fail(FsOperation::FreeSpace, EIO, "", 1);
  TargetFreeSpace space(fs, clock, target);
  EXPECT_FALSE(space.ForNewFile(10).has_value());
  EXPECT_FALSE(space.Current().has_value());
  EXPECT_EQ(Readings(), 1);
  clock.steadyMilliseconds += engine::kFreeSpaceReadingMs;
  EXPECT_EQ(space.ForNewFile(10), 100'000);
}

TEST_F(FreeSpaceReadingTest, ARunOfManyNewFilesReadsTheFreeSpaceOnce) {
  for (const char* folder : {"", "One/", "Two/"}) {
    for (int i = 0; i < 20; ++i) tree.File("src/" + std::string(folder) + std::to_string(i), "x");
  }
  setup.includedFolders = {"One", "Two"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 60);
  EXPECT_EQ(Readings(), 1);

  // With a quarter of a second passing at every copy, each further new file
  // reads it again before its copy.
  std::vector<int> readingsAtCopy;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Three/" + std::to_string(i);
    tree.File("src/" + name, "x");
    fs.DuringCopy(Src(name), 0, [&] {
      readingsAtCopy.push_back(Readings());
      clock.steadyMilliseconds += engine::kFreeSpaceReadingMs;
    });
  }
  setup.includedFolders = {"Three"};
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 5);
  ASSERT_EQ(readingsAtCopy.size(), 5u);
  for (std::size_t i = 1; i < readingsAtCopy.size(); ++i)
    EXPECT_EQ(readingsAtCopy[i], readingsAtCopy[i - 1] + 1);
}

// The disk is nearly full: the estimate says the second file may not fit, and
// the fresh reading it leads to refuses it exactly as a reading before every
// file did.
TEST_F(FreeSpaceReadingTest, InsufficientSpaceIsJudgedOnAFreshReading) {
  tree.File("src/a.txt", std::int64_t{3000});
  tree.File("src/b.txt", std::int64_t{3000});
  fs.SetFreeSpace(6000, 1'000'000);
  for (const char* name : {"a.txt", "b.txt"})
    fs.DuringCopy(Src(name), 0, [&] { fs.SetFreeSpace(3000, 1'000'000); });
  prompts.No();
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 1);
  EXPECT_NE(report.Text().find("      Insufficient space on the target drive for this file."),
            std::string::npos)
      << report.Text();
  EXPECT_EQ(prompts.Last().text.find(texts.GetText(msg::kNotEnoughFreeSpace)), 0u);
  EXPECT_EQ(Readings(), 2);
}

class ProgressLabelTest : public EngineTest {};

// The clock stands still: every folder and copy falls within the first
// label's 50 ms, so the labels are made when each walk starts and ends (the
// validation's search and the run) and emptied after the run, whatever the tree.
TEST_F(ProgressLabelTest, LabelsAreMadeWhenShownNotForEveryFolderAndFile) {
  for (int i = 0; i < 60; ++i) {
    tree.File("src/D" + std::to_string(i % 20) + "/f" + std::to_string(i), "abc");
  }
  for (int i = 0; i < 20; ++i) setup.includedFolders.push_back("D" + std::to_string(i));
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 60);
  const auto& copied = report.LabelHistory(ReportLabel::lblBytesCopied);
  ASSERT_FALSE(copied.empty());
  EXPECT_LE(copied.size(), 2u);
  EXPECT_EQ(copied.back(), "Copied: 180 bytes in 60 files");
  for (ReportLabel label : {ReportLabel::lblSourceDirpath, ReportLabel::lblTargetDirpath,
                            ReportLabel::lblFileName, ReportLabel::lblFreeSpace}) {
    EXPECT_LE(report.LabelHistory(label).size(), 5u) << static_cast<int>(label);
  }
}

TEST_F(ProgressLabelTest, LabelsFollowTheCopiesAsTimePasses) {
  for (int i = 0; i < 4; ++i) {
    const std::string name = "f" + std::to_string(i);
    tree.File("src/" + name, "abc");
    fs.DuringCopy(Src(name), 0, [&] { clock.steadyMilliseconds += engine::kProgressLabelMs; });
  }
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  const auto& copied = report.LabelHistory(ReportLabel::lblBytesCopied);
  ASSERT_GE(copied.size(), 4u);
  EXPECT_EQ(copied[0], "Copied: 3 bytes in 1 file");
  EXPECT_EQ(copied[1], "Copied: 6 bytes in 2 files");
  EXPECT_EQ(copied.back(), "Copied: 12 bytes in 4 files");
}

// A failure is reported with the labels up to date and the failed file named,
// as the user may look at them now (at every sixth failure a question waits).
TEST_F(ProgressLabelTest, AFailureIsReportedWithTheLabelsAsTheyAre) {
  tree.File("src/a.txt", "abc");
  tree.File("src/b.txt", "abc");
  tree.File("src/c.txt", "abc");
  fs.FailCopy(Src("c.txt"), EIO);
  std::string copiedAtFailure;
  std::string headingAtFailure;
  std::string nameAtFailure;
  int copiedBefore = -1;
  report.onOutput = [&] {
    if (copiedBefore >= 0 || report.Text().find("c.txt") == std::string::npos) return;
    copiedBefore = run.stats.lngTotalNumFilesCopied;
    copiedAtFailure = report.LabelText(ReportLabel::lblBytesCopied);
    headingAtFailure = report.LabelText(ReportLabel::lblFileHeading);
    nameAtFailure = report.LabelText(ReportLabel::lblFileName);
  };
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(headingAtFailure, "File now being copied: ");
  EXPECT_EQ(nameAtFailure, "c.txt");
  const char* expected[] = {"", "Copied: 3 bytes in 1 file", "Copied: 6 bytes in 2 files"};
  ASSERT_GE(copiedBefore, 0);
  EXPECT_EQ(copiedAtFailure, expected[copiedBefore]);
}

}  // namespace
}  // namespace engine_tests
