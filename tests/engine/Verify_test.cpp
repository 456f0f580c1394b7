// SPDX-License-Identifier: GPL-3.0-or-later
// Copies proved against their sources on real trees: a verifying back-up
// reads back what it copied, and a whole target is compared without a copy.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/BackupSettings.h"
#include "engine/TargetVerification.h"
#include "engine/Texts.h"
#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using testing_support::UtcTime;

// Rewrites a file in place with other bytes of the same length.
void Overwrite(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "r+");
  ASSERT_NE(file, nullptr) << path;
  std::fputs(bytes.c_str(), file);
  std::fclose(file);
}

timespec ModifiedTime(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mtim;
}

class VerifyingRunTest : public EngineTest {
 protected:
  VerifyingRunTest() {
    tree.File("src/a.txt", "alpha");
    tree.File("src/Docs/b.txt", "bravo");
    setup.includeSubfolders = setup::CheckBox::Ticked;
    setup.includedFolders = {"Docs"};
  }
};

TEST_F(VerifyingRunTest, CleanRunReadsEveryCopyBackAndReportsNoError) {
  run.blnVerify = true;
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(Count(engine::kCopiesReadBack + "2\r\n"), 1u) << report.Text();
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0);
  EXPECT_TRUE(run.copiedFiles.empty());

  // Without the setting nothing is read back, and the report says nothing of it.
  run.blnVerify = false;
  tree.File("src/c.txt", "charlie");
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(Count(engine::kCopiesReadBack), 0u);
  EXPECT_TRUE(run.copiedFiles.empty());
}

// The disk gives back other bytes than it took: the copy is an error, and the
// next back-up of new and modified files makes it again.
TEST_F(VerifyingRunTest, CopyThatReadsBackWrongIsAnErrorAndIsCopiedAgain) {
  run.blnVerify = true;
  fs.BeforeCompare([this](const std::string& copy) {
    if (copy == Tgt("Docs/b.txt")) Overwrite(copy, "BRAVO");
  });
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(Count(engine::CopyDiffersFromSource(Tgt("Docs/b.txt"))), 1u) << report.Text();
  EXPECT_EQ(Count(engine::kCopiesReadBack + "2"), 1u);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 1);
  EXPECT_EQ(Count(engine::kNumberOfCopyErrors + "1"), 1u);
  EXPECT_EQ(ModifiedTime(Tgt("Docs/b.txt")).tv_sec, 0);

  fs.ClearFaults();
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 1);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0);
  EXPECT_EQ(tree.Read("tgt/Docs/b.txt"), "bravo");
}

TEST_F(VerifyingRunTest, CopyThatCannotBeReadBackIsAnError) {
  run.blnVerify = true;
  fs.BeforeCompare([this](const std::string& copy) {
    if (copy == Tgt("a.txt")) std::remove(copy.c_str());
  });
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(Count("Could not read back to verify: " + Tgt("a.txt")), 1u) << report.Text();
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 1);
}

class TargetVerificationTest : public EngineTest {
 protected:
  engine::TargetVerification Verify() {
    lines.clear();
    return engine::VerifyTarget(
        fs, source, target, [this](const std::string& line) { lines.push_back(line); },
        [this] { return stop; });
  }

  std::vector<std::string> lines;
  bool stop = false;
};

// A copy damaged on the target disk with its size and time put back passes
// every back-up by; only its bytes show it.
TEST_F(TargetVerificationTest, DamagedCopyWithItsTimeAndSizePutBackIsFound) {
  tree.File("src/a.txt", "alpha");
  tree.File("src/Docs/b.txt", "bravo");
  tree.File("src/Docs/c.txt", "charlie");
  setup.includeSubfolders = setup::CheckBox::Ticked;
  setup.includedFolders = {"Docs"};
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));

  engine::TargetVerification clean = Verify();
  EXPECT_EQ(clean.compared, 3);
  EXPECT_EQ(clean.differing, 0);
  EXPECT_TRUE(lines.empty());

  const timespec copied = ModifiedTime(Tgt("Docs/b.txt"));
  Overwrite(Tgt("Docs/b.txt"), "brAvo");
  tree.SetModified("tgt/Docs/b.txt", copied);
  // A changed source: a back-up copies it anyway, so it is only counted.
  tree.File("src/Docs/c.txt", "charlie, longer");
  // What the target keeps of a removed source, and a link, are passed over.
  tree.File("tgt/gone.txt", "gone");
  tree.Symlink("tgt/Docs/link.txt", Src("a.txt"));
  tree.File("src/Docs/link.txt", "other");

  const engine::TargetVerification found = Verify();
  EXPECT_EQ(found.compared, 2);
  EXPECT_EQ(found.differing, 1);
  EXPECT_EQ(found.notBackedUp, 1);
  EXPECT_EQ(found.unreadable, 0);
  EXPECT_EQ(lines, std::vector<std::string>{engine::kCopyDiffers + Tgt("Docs/b.txt")});
  EXPECT_EQ(tree.Read("tgt/Docs/b.txt"), "brAvo");  // nothing is copied or changed

  stop = true;
  EXPECT_EQ(Verify().compared, 0);
}

TEST(BackupSettings, VerifyIsOnOnlyWhereTheBackupGroupSaysSo) {
  struct Case {
    std::string file;
    bool verify;
  };
  const Case cases[] = {
      {"", false},
      {"[Notifications]\nVerify=true\n", false},  // another group's key
      {"[Backup]\nVerify=true\n", true},
      {"[Backup]\r\nVerify = \"Yes\"\r\n", true},
      {"[Backup]\nVerify=false\n", false},
      {"[Backup]\nVerify=maybe\n", false},
  };
  testing_support::TestTree tree;
  const std::string path = tree.Path("quillmere.ini");
  for (const Case& c : cases) {
    std::ofstream(path) << c.file;
    EXPECT_EQ(engine::ReadBackupSettings(path).verify, c.verify) << c.file;
  }
  EXPECT_FALSE(engine::ReadBackupSettings(tree.Path("missing.ini")).verify);
}

}  // namespace
}  // namespace engine_tests
