// SPDX-License-Identifier: GPL-3.0-or-later
// A large file is copied a step at a time: its bytes so far move the progress,
// and Pause and Cancel take effect after at most one step, however large the
// file (a cancelled copy leaves nothing under any name).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Messages.h"
#include "platform/TemporaryNames.h"
#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using engine::Operation;
using engine::ReportLabel;

class LargeCopyTest : public EngineTest {
 protected:
  static constexpr std::int64_t kStep = 4096;
  static constexpr std::int64_t kSize = 20 * kStep + 100;
  static constexpr std::int64_t kPressedAt = 5 * kStep + 10;  // the user's press, mid-step

  // Named temporary files, so that the partial copy can be looked at.
  LargeCopyTest() { fs.CopyInSteps(kStep).RefuseUnnamedFiles(); }

  // The size of the partial copy in the target folder, -1 when there is none.
  std::int64_t PartialCopyBytes() const {
    for (const auto& entry : std::filesystem::directory_iterator(Tgt())) {
      if (platform::IsPartialCopyName(entry.path().filename().string()))
        return static_cast<std::int64_t>(entry.file_size());
    }
    return -1;
  }

  // The run yields first after the press; `atYield` acts there as the user
  // would, with the bytes the partial copy then holds.
  void PressDuringTheCopy(const std::string& big,
                          const std::function<void(std::int64_t)>& atYield) {
    fs.DuringCopy(big, kPressedAt, [this] { pressed_ = true; });
    events.onYield = [this, atYield](int) {
      // Each yield after a step is a moment later on the clock: the labels are due.
      clock.steadyMilliseconds += 100;
      if (!pressed_ || acted_) return;
      acted_ = true;
      atYield(PartialCopyBytes());
    };
  }

 private:
  bool pressed_ = false;
  bool acted_ = false;
};

TEST_F(LargeCopyTest, PauseHoldsTheCopyWithinOneStepAndItGoesOnIntactAfterwards) {
  const std::string big = tree.File("src/big.bin", kSize);
  std::int64_t heldAt = -1;
  PressDuringTheCopy(big, [&](std::int64_t partial) {
    heldAt = partial;
    // What the window shows while the copy is held.
    EXPECT_EQ(run.progress.bytesOfFileSoFar, partial);
    EXPECT_EQ(report.LabelText(ReportLabel::lblFileHeading), engine::kFileNowBeingCopied);
    EXPECT_EQ(report.LabelText(ReportLabel::lblFileName), "big.bin");
    EXPECT_NE(report.LabelText(ReportLabel::lblTimeLeft).find("Elapsed: "), std::string::npos);
  });
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_GT(heldAt, kPressedAt);
  EXPECT_LE(heldAt, kPressedAt + kStep);
  EXPECT_EQ(tree.Read("tgt/big.bin"), tree.Read("src/big.bin"));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 1);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0);
}

TEST_F(LargeCopyTest, CancelEndsTheCopyWithinOneStepAndLeavesNoPartialFile) {
  const std::string big = tree.File("src/big.bin", kSize);
  tree.File("src/later.txt", "not reached");
  std::int64_t stoppedAt = -1;
  PressDuringTheCopy(big, [&](std::int64_t partial) {
    stoppedAt = partial;
    run.blnStop = true;  // Cancel
  });
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_GT(stoppedAt, kPressedAt);
  EXPECT_LE(stoppedAt, kPressedAt + kStep);
  EXPECT_FALSE(std::filesystem::exists(Tgt("big.bin")));
  EXPECT_EQ(PartialCopyBytes(), -1) << "the temporary file is removed";
  EXPECT_FALSE(std::filesystem::exists(Tgt("later.txt")));
  EXPECT_EQ(Count(texts.GetText(msg::kOperationCancelled)), 1u) << report.Text();
  // A cancel is not a failed copy.
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0);
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 0);
}

// A copy cancelled while it replaces an earlier one leaves the earlier one as it was.
TEST_F(LargeCopyTest, CancelWhileReplacingKeepsThePreviousCopy) {
  const std::string big = tree.File("src/big.bin", kSize);
  tree.File("tgt/big.bin", "previous copy");
  PressDuringTheCopy(big, [&](std::int64_t) { run.blnStop = true; });
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(tree.Read("tgt/big.bin"), "previous copy");
  EXPECT_EQ(PartialCopyBytes(), -1);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0);
}

}  // namespace
}  // namespace engine_tests
