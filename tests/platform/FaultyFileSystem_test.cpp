// SPDX-License-Identifier: GPL-3.0-or-later
// The fault seam: chosen operations fail at the chosen path and call, and the
// target stand-ins (refused names, a folder that folds case) behave as such
// file systems do.
#include "tests/support/FaultyFileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/PosixFileSystem.h"
#include "tests/support/TestTree.h"

namespace {

using platform::CopyMode;
using platform::FaultyFileSystem;
using platform::FsError;
using platform::FsOperation;
using platform::OpenFolder;
using testing_support::TestTree;

class FaultyFileSystemTest : public ::testing::Test {
 protected:
  FaultyFileSystemTest() {
    tree.File("src/a.txt", "a");
    tree.File("src/b.txt", "b");
    tree.Folder("dst");
    EXPECT_TRUE(faulty.OpenFolderPath(tree.Path("src"), source, error));
    EXPECT_TRUE(faulty.OpenFolderPath(tree.Path("dst"), target, error));
  }
  bool Copy(const std::string& name, const std::string& as, CopyMode mode = CopyMode::NewFile) {
    return faulty.CopyEntry(source, name, target, as, mode, outcome, error);
  }

  TestTree tree;
  platform::PosixFileSystem real;
  FaultyFileSystem faulty{real};
  OpenFolder source;
  OpenFolder target;
  platform::CopyOutcome outcome;
  FsError error;
};

TEST_F(FaultyFileSystemTest, FailsOnlyTheChosenPathAndCall) {
  faulty.FailCopy(tree.Path("src/a.txt"), ENOSPC, 2)
      .Fail(FsOperation::ListFolder, EACCES, tree.Path("sub/"));
  tree.Folder("sub");
  EXPECT_TRUE(Copy("a.txt", "a2.txt"));
  EXPECT_TRUE(Copy("b.txt", "b2.txt"));
  EXPECT_FALSE(Copy("a.txt", "a3.txt"));  // second copy of a
  EXPECT_EQ(error.number, 61);
  EXPECT_EQ(outcome.failure, platform::CopyFailure::Target);
  EXPECT_TRUE(Copy("a.txt", "a4.txt"));
  EXPECT_EQ(faulty.Calls(FsOperation::CopyFile), 4);
  EXPECT_FALSE(real.FileExists(tree.Path("dst/a3.txt")));

  platform::FolderListing listing;
  EXPECT_FALSE(faulty.ListFolder(tree.Path("sub"), platform::ListDetail::Full, listing, error));
  EXPECT_EQ(error.number, 70);
  OpenFolder sub;
  ASSERT_TRUE(faulty.OpenSubfolder(source, "../sub", platform::Side::Source, sub, error));
  EXPECT_TRUE(faulty.ListFolder(tree.Path(), platform::ListDetail::Full, listing, error));
}

TEST_F(FaultyFileSystemTest, AnswersTheChosenFreeSpace) {
  faulty.SetFreeSpace(5ull << 32, 6ull << 32);
  std::uint64_t freeBytes = 0, totalBytes = 0;
  ASSERT_TRUE(faulty.FreeSpace(tree.Path(), freeBytes, totalBytes, error));
  EXPECT_EQ(freeBytes, 5ull << 32);
  EXPECT_EQ(totalBytes, 6ull << 32);
  faulty.Fail(FsOperation::FreeSpace, EIO);
  EXPECT_FALSE(faulty.FreeSpace(tree.Path(), freeBytes, totalBytes, error));
}

TEST_F(FaultyFileSystemTest, ATargetThatRefusesNamesOrFoldsCase) {
  faulty.RefuseTargetNames("?:", EINVAL);
  EXPECT_FALSE(Copy("a.txt", "what?.txt"));
  EXPECT_EQ(error.systemError, EINVAL);
  EXPECT_FALSE(faulty.CreateSubfolder(target, "c:", error));
  EXPECT_TRUE(Copy("a.txt", "plain.txt"));

  faulty.FoldCaseIn(tree.Path("dst/"));
  tree.File("dst/Case.txt", "first");
  platform::FileStatus status;
  ASSERT_TRUE(faulty.StatEntry(target, "CASE.TXT", platform::Side::Target, status, error));
  EXPECT_EQ(status.size, 5);
  EXPECT_FALSE(Copy("a.txt", "case.txt"));  // a new file beside Case.txt
  EXPECT_EQ(error.systemError, EEXIST);
  EXPECT_TRUE(Copy("b.txt", "case.txt", CopyMode::Replace));  // replaces it
  EXPECT_EQ(tree.Read("dst/case.txt"), "b");
  EXPECT_FALSE(real.FileExists(tree.Path("dst/Case.txt")));
}

}  // namespace
