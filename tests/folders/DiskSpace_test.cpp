// SPDX-License-Identifier: GPL-3.0-or-later
// Disk services: the write probe and the free space.
#include "folders/DiskSpace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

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

// The probe's own files in a folder.
std::vector<std::string> ProbesIn(platform::FileSystem& fs, const std::string& folder) {
  platform::FolderListing listing;
  platform::FsError error;
  EXPECT_TRUE(fs.ListFolder(folder, platform::ListDetail::Entries, listing, error));
  std::vector<std::string> probes;
  for (const auto& file : listing.files)
    if (file.name.starts_with(folders::kProbeNamePrefix)) probes.push_back(file.name);
  return probes;
}

TEST_F(DiskSpaceTest, AWritableFolderKeepsNothingOfTheProbe) {
  tree.Folder("a");
  tree.File("b/klasdjfdskjfkjkwjkweoewiroew.txt", "left by someone");
  // Unnamed where the file system can make such files, else under its own name.
  for (bool unnamed : {true, false}) {
    platform::FaultyFileSystem faulty(fs);
    if (!unnamed) faulty.RefuseUnnamedFiles();
    for (const std::string& path : {tree.Path("a"), tree.Path("a/"), tree.Path("b/")}) {
      const folders::WriteProbe probe = folders::DiskIsWriteProtected(faulty, path);
      EXPECT_FALSE(probe) << path << ": " << probe.errorText;
      EXPECT_EQ(probe.errorText, "");
    }
  }
  EXPECT_EQ(EntryCount(fs, tree.Path("a")), 0u);
  EXPECT_EQ(EntryCount(fs, tree.Path("b")), 1u);
  EXPECT_EQ(tree.Read("b/klasdjfdskjfkjkwjkweoewiroew.txt"), "left by someone");
  EXPECT_EQ(EntryCount(fs, tree.Path()), 2u);  // the probe went inside the folder, not beside it
}

// Another program that puts a link (or a file) under the probe's name first:
// the probe never writes through it nor removes it, and takes another name.
TEST_F(DiskSpaceTest, ANameTakenFirstIsLeftAloneAndAnotherTried) {
  tree.Folder("a");
  const std::string outside = tree.File("outside.txt", "not to be touched");
  platform::FaultyFileSystem faulty(fs);
  faulty.RefuseUnnamedFiles();  // a probe under its name, as on FUSE
  std::vector<std::string> taken;
  faulty.BeforeWriteTextFile([&](const std::string& path) {
    if (!taken.empty()) return;
    taken.push_back(path);
    ASSERT_EQ(symlink(outside.c_str(), path.c_str()), 0);
  });
  EXPECT_FALSE(folders::DiskIsWriteProtected(faulty, tree.Path("a")));
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(tree.Read("outside.txt"), "not to be touched");
  struct stat st {};
  ASSERT_EQ(lstat(taken[0].c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(EntryCount(fs, tree.Path("a")), 1u);  // the link alone
}

TEST_F(DiskSpaceTest, ProbeWritesTheLineUnderANewNameEachTime) {
  tree.Folder("a");
  platform::FaultyFileSystem faulty(fs);
  faulty.RefuseUnnamedFiles();                   // a probe under its name, as on FUSE
  faulty.Fail(FsOperation::DeleteFile, EACCES);  // keeps the probes for a look
  EXPECT_TRUE(folders::DiskIsWriteProtected(faulty, tree.Path("a")));
  EXPECT_TRUE(folders::DiskIsWriteProtected(faulty, tree.Path("a")));
  const std::vector<std::string> probes = ProbesIn(fs, tree.Path("a"));
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0].size(), folders::kProbeNamePrefix.size() + 6);
  for (const std::string& probe : probes) EXPECT_EQ(tree.Read("a/" + probe), "A line\r\n");
}

// A full disk is said to be full and a refused write to be refused; the rest
// keeps the caller's write-protected text.
TEST_F(DiskSpaceTest, TheRefusalSaysWhyTheFolderCannotBeWritten) {
  tree.Folder("a");
  const struct {
    int systemError;
    folders::WriteRefusal refusal;
    const char* says;
  } cases[] = {
      {ENOSPC, folders::WriteRefusal::DiskFull, folders::kDiskFullText},
      {EDQUOT, folders::WriteRefusal::DiskFull, folders::kDiskFullText},
      {EACCES, folders::WriteRefusal::PermissionDenied, folders::kPermissionDeniedText},
      {EPERM, folders::WriteRefusal::PermissionDenied, folders::kPermissionDeniedText},
      {EROFS, folders::WriteRefusal::WriteProtected, "write-protected"},
      {EIO, folders::WriteRefusal::WriteProtected, "write-protected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.systemError);
    platform::FaultyFileSystem faulty(fs);
    faulty.Fail(FsOperation::WriteTextFile, c.systemError);
    const folders::WriteProbe probe = folders::DiskIsWriteProtected(faulty, tree.Path("a"));
    EXPECT_EQ(probe.refusal, c.refusal);
    EXPECT_EQ(probe.errorText, platform::ErrorFromErrno(c.systemError).description);
    EXPECT_EQ(probe.Says("write-protected"), c.says);
    // Whatever a failed write may have left is the probe's own, and removed.
    EXPECT_EQ(faulty.Calls(FsOperation::DeleteFile), 1);
  }
  EXPECT_EQ(EntryCount(fs, tree.Path("a")), 0u);
}

TEST_F(DiskSpaceTest, UnwritableFoldersAreWriteProtected) {
  tree.File("file", "x");
  for (const std::string& path : {tree.Path("missing/"), tree.Path("file/"), std::string()}) {
    const folders::WriteProbe probe = folders::DiskIsWriteProtected(fs, path);
    EXPECT_EQ(probe.refusal, folders::WriteRefusal::WriteProtected) << path;
    EXPECT_FALSE(probe.errorText.empty());
  }
  tree.Folder("ro");
  tree.SetMode("ro", 0555);
  const std::string ro = tree.Path("ro/");
  EXPECT_EQ(testing_support::RunAsUnprivileged([&] {
              platform::PosixFileSystem own;
              const folders::WriteProbe probe = folders::DiskIsWriteProtected(own, ro);
              return probe.Says("write-protected");
            }),
            folders::kPermissionDeniedText);
  EXPECT_EQ(EntryCount(fs, ro), 0u);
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
  // A file system without block counts: unknown, not full.
  faulty.ClearFaults();
  faulty.SetFreeSpace(0, 0);
  EXPECT_FALSE(folders::GetFreeDiskSpace(faulty, tree.Path(), freeBytes, totalBytes, error));
  EXPECT_EQ(freeBytes, 7);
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
