// The fault seam: chosen operations fail, and a copy broken halfway leaves the
// previous target and no temporary file.
#include "tests/support/FaultyFileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/PosixFileSystem.h"
#include "tests/support/TestTree.h"

namespace {

using platform::FaultyFileSystem;
using platform::FsError;
using platform::FsOperation;
using testing_support::TestTree;

std::size_t EntryCount(const std::string& folder) {
  platform::PosixFileSystem fs;
  platform::FolderListing listing;
  FsError error;
  EXPECT_TRUE(fs.ListFolder(folder, platform::ListDetail::NamesOnly, listing, error));
  return listing.files.size() + listing.folders.size();
}

TEST(FaultyFileSystem, CopyInterruptedHalfwayKeepsThePreviousTarget) {
  TestTree tree;
  const std::string source = tree.File("src/big.bin", std::int64_t{1000000});
  const std::string target = tree.File("dst/big.bin", "previous good copy");
  const std::pair<int, int> cases[] = {{ENOSPC, 61}, {EIO, 75}};
  for (auto [systemError, number] : cases) {
    platform::PosixFileSystem real;
    FaultyFileSystem faulty(real);
    faulty.FailCopyAfter(source, 4096, systemError);
    FsError error;
    EXPECT_FALSE(faulty.CopyFile(source, target, error));
    EXPECT_EQ(error.number, number);
    EXPECT_EQ(tree.Read("dst/big.bin"), "previous good copy");
    EXPECT_EQ(EntryCount(tree.Path("dst")), 1u);
  }
}

TEST(FaultyFileSystem, FailsOnlyTheChosenPathAndCall) {
  TestTree tree;
  const std::string a = tree.File("a.txt", "a");
  const std::string b = tree.File("b.txt", "b");
  platform::PosixFileSystem real;
  FaultyFileSystem faulty(real);
  faulty.FailCopy(a, ENOSPC, 2).Fail(FsOperation::ListFolder, EACCES, tree.Path("sub/"));
  tree.Folder("sub");
  FsError error;
  EXPECT_TRUE(faulty.CopyFile(a, tree.Path("a2.txt"), error));
  EXPECT_TRUE(faulty.CopyFile(b, tree.Path("b2.txt"), error));
  EXPECT_FALSE(faulty.CopyFile(a, tree.Path("a3.txt"), error));  // second copy of a
  EXPECT_EQ(error.number, 61);
  EXPECT_TRUE(faulty.CopyFile(a, tree.Path("a4.txt"), error));
  EXPECT_EQ(faulty.Calls(FsOperation::CopyFile), 4);

  platform::FolderListing listing;
  EXPECT_FALSE(faulty.ListFolder(tree.Path("sub"), platform::ListDetail::Full, listing, error));
  EXPECT_EQ(error.number, 70);
  EXPECT_TRUE(faulty.ListFolder(tree.Path(), platform::ListDetail::Full, listing, error));
}

TEST(FaultyFileSystem, AnswersTheChosenFreeSpace) {
  TestTree tree;
  platform::PosixFileSystem real;
  FaultyFileSystem faulty(real);
  faulty.SetFreeSpace(5ull << 32, 6ull << 32);
  std::uint64_t freeBytes = 0, totalBytes = 0;
  FsError error;
  ASSERT_TRUE(faulty.FreeSpace(tree.Path(), freeBytes, totalBytes, error));
  EXPECT_EQ(freeBytes, 5ull << 32);
  EXPECT_EQ(totalBytes, 6ull << 32);
  faulty.Fail(FsOperation::FreeSpace, EIO);
  EXPECT_FALSE(faulty.FreeSpace(tree.Path(), freeBytes, totalBytes, error));
}

}  // namespace
