// SPDX-License-Identifier: GPL-3.0-or-later
// Disk services: the write probe and the free space.
#include "folders/DiskSpace.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/PosixFileSystem.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TestTree.h"

namespace {

using platform::FsOperation;
using testing_support::TestTree;

std::size_t EntryCount(platform::FileSystem& fs, const std::string& folder) {
  platform::FolderListing listing;
  platform::FsError error;
  EXPECT_TRUE(fs.ListFolder(folder, platform::ListDetail::NamesOnly, listing, error));
  return listing.files.size() + listing.folders.size();
}

struct DiskSpaceTest : ::testing::Test {
  TestTree tree;
  platform::PosixFileSystem fs;
};

TEST_F(DiskSpaceTest, AWritableFolderKeepsNothingOfTheProbe) {
  tree.Folder("a");
  tree.File("b/klasdjfdskjfkjkwjkweoewiroew.txt", "left by someone");
  for (const std::string& path : {tree.Path("a"), tree.Path("a/"), tree.Path("b/")}) {
    std::string errorText = "stale";
    EXPECT_FALSE(folders::DiskIsWriteProtected(fs, path, errorText)) << path;
    EXPECT_EQ(errorText, "");
  }
  EXPECT_EQ(EntryCount(fs, tree.Path("a")), 0u);
  EXPECT_EQ(EntryCount(fs, tree.Path("b")), 0u);
  EXPECT_EQ(EntryCount(fs, tree.Path()), 2u);  // the probe went inside the folder, not beside it
}

TEST_F(DiskSpaceTest, ProbeWritesTheLine) {
  tree.Folder("a");
  platform::FaultyFileSystem faulty(fs);
  faulty.Fail(FsOperation::DeleteFile, EACCES);  // keeps the probe for a look
  std::string errorText;
  EXPECT_TRUE(folders::DiskIsWriteProtected(faulty, tree.Path("a"), errorText));
  EXPECT_FALSE(errorText.empty());
  EXPECT_EQ(tree.Read("a/klasdjfdskjfkjkwjkweoewiroew.txt"), "A line\r\n");
}

TEST_F(DiskSpaceTest, UnwritableFoldersAreWriteProtected) {
  tree.File("file", "x");
  for (const std::string& path : {tree.Path("missing/"), tree.Path("file/"), std::string()}) {
    std::string errorText;
    EXPECT_TRUE(folders::DiskIsWriteProtected(fs, path, errorText)) << path;
    EXPECT_FALSE(errorText.empty());
  }
  tree.Folder("ro");
  tree.SetMode("ro", 0555);
  const std::string ro = tree.Path("ro/");
  EXPECT_EQ(testing_support::RunAsUnprivileged([&] {
              platform::PosixFileSystem own;
              std::string errorText;
              return std::to_string(folders::DiskIsWriteProtected(own, ro, errorText));
            }),
            "1");
  EXPECT_EQ(EntryCount(fs, ro), 0u);
}

TEST_F(DiskSpaceTest, AFailedWriteDeletesAPartialProbe) {
  tree.Folder("a");
  platform::FaultyFileSystem faulty(fs);
  faulty.Fail(FsOperation::WriteTextFile, ENOSPC);
  std::string errorText;
  EXPECT_TRUE(folders::DiskIsWriteProtected(faulty, tree.Path("a"), errorText));
  EXPECT_EQ(errorText, platform::ErrorFromErrno(ENOSPC).description);
  EXPECT_EQ(faulty.Calls(FsOperation::DeleteFile), 1);
}

TEST_F(DiskSpaceTest, FreeSpaceIsExactAndFailuresLeaveTheOutputs) {
  platform::FaultyFileSystem faulty(fs);
  faulty.SetFreeSpace((5ull << 32) + 1, 6ull << 32);  // above 4 GiB, odd
  double freeBytes = 0, totalBytes = 0;
  platform::FsError error;
  EXPECT_TRUE(folders::GetFreeDiskSpace(faulty, tree.Path(), freeBytes, totalBytes, error));
  EXPECT_EQ(freeBytes, 21474836481.0);
  EXPECT_EQ(totalBytes, 25769803776.0);

  faulty.ClearFaults();
  faulty.Fail(FsOperation::FreeSpace, EIO);
  freeBytes = totalBytes = 7;
  EXPECT_FALSE(folders::GetFreeDiskSpace(faulty, tree.Path(), freeBytes, totalBytes, error));
  EXPECT_EQ(error.description, platform::ErrorFromErrno(EIO).description);
  EXPECT_EQ(freeBytes, 7);
  EXPECT_EQ(totalBytes, 7);
  EXPECT_EQ(folders::FreeSpaceText(faulty, tree.Path()), "");
  EXPECT_FALSE(folders::GetFreeDiskSpace(fs, "", freeBytes, totalBytes, error));
  EXPECT_TRUE(folders::GetFreeDiskSpace(fs, tree.Path("not/yet/"), freeBytes, totalBytes, error));
  EXPECT_GT(totalBytes, 0);
}

TEST_F(DiskSpaceTest, FreeSpaceText) {
  platform::FaultyFileSystem faulty(fs);
  faulty.SetFreeSpace(13261000000ull, 20000000000ull);
  EXPECT_EQ(folders::FreeSpaceText(faulty, "/"), "12.35 Gb");
}

}  // namespace
