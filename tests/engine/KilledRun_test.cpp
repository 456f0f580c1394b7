// SPDX-License-Identifier: GPL-3.0-or-later
// A real copying run killed with SIGKILL halfway through a large file, then a
// second run: the previous copy is intact throughout, and the second run
// reports and removes what the killed one left and copies the file.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "platform/TemporaryNames.h"
#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using engine::Operation;

constexpr std::int64_t kLargeFile = 16 * 1024 * 1024;

class KilledRunTest : public EngineTest {
 protected:
  // Starts a back-up in a child process that stops once half the file is
  // copied, and kills it there with SIGKILL.
  void RunAndKillHalfway(const std::string& sourceFile) {
    const bool killed = RunKilledWhere(
        [&](const std::function<void()>& halt) { fs.DuringCopy(sourceFile, kLargeFile / 2, halt); },
        [&] {
          whatTheKilledRunLeft = Entries();
          if (posix.FileExists(Tgt("big.bin"))) targetDuringTheCopy = tree.Read("tgt/big.bin");
        });
    ASSERT_TRUE(killed) << "the child ended before it was halfway";
  }

  std::set<std::string> Entries() {
    platform::FolderListing listing;
    platform::FsError error;
    EXPECT_TRUE(posix.ListFolder(target, platform::ListDetail::Entries, listing, error));
    std::set<std::string> names;
    for (const auto& file : listing.files) names.insert(file.name);
    return names;
  }

  std::set<std::string> whatTheKilledRunLeft;
  std::string targetDuringTheCopy;
};

TEST_F(KilledRunTest, TheNextRunRemovesTheLeftoverAndCopiesTheFileThePreviousCopyIntact) {
  const std::string big = tree.File("src/big.bin", kLargeFile);
  tree.File("tgt/big.bin", "the previous copy");
  RunAndKillHalfway(big);
  EXPECT_EQ(targetDuringTheCopy, "the previous copy");
  ASSERT_EQ(whatTheKilledRunLeft.size(), 2u);  // the previous copy and the half one
  std::string leftover;
  for (const std::string& name : whatTheKilledRunLeft)
    if (name != "big.bin") leftover = name;
  EXPECT_TRUE(platform::IsPartialCopyName(leftover)) << leftover;
  EXPECT_EQ(tree.Read("tgt/big.bin"), "the previous copy");

  fs.ClearFaults();
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_NE(report.Text().find("      Removed an unfinished copy left by an earlier run: " +
                               Tgt(leftover) + "\r\n"),
            std::string::npos)
      << report.Text();
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 1);
  EXPECT_EQ(Entries(), std::set<std::string>{"big.bin"});
  EXPECT_EQ(tree.Read("tgt/big.bin"), tree.Read("src/big.bin"));
}

// A new file is written unnamed until it is complete: a killed run leaves nothing.
TEST_F(KilledRunTest, AKilledCopyOfANewFileLeavesNothingBehind) {
  const std::string big = tree.File("src/big.bin", kLargeFile);
  tree.File("tgt/other.txt", "x");
  RunAndKillHalfway(big);
  EXPECT_EQ(whatTheKilledRunLeft, std::set<std::string>{"other.txt"});
  EXPECT_EQ(Entries(), std::set<std::string>{"other.txt"});
  fs.ClearFaults();
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(tree.Read("tgt/big.bin"), tree.Read("src/big.bin"));
}

}  // namespace
}  // namespace engine_tests
