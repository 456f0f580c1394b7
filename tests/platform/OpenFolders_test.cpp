// SPDX-License-Identifier: GPL-3.0-or-later
// Folders held open: entries named relative to their folder, links followed on
// the source side only, leftovers of interrupted copies, where a folder lies,
// the flush, and paths longer than the system allows.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <set>

#include "platform/PosixFileSystem.h"
#include "platform/TemporaryNames.h"
#include "tests/support/TestTree.h"

namespace {

using platform::FsError;
using platform::OpenFolder;
using platform::Side;
using testing_support::TestTree;

class OpenFoldersTest : public ::testing::Test {
 protected:
  OpenFolder Open(const std::string& relative) {
    OpenFolder folder;
    EXPECT_TRUE(fs.OpenFolderPath(tree.Path(relative), folder, error)) << error.description;
    return folder;
  }

  TestTree tree;
  platform::PosixFileSystem fs;
  FsError error;
};

TEST_F(OpenFoldersTest, LinksAreFollowedOnTheSourceSideOnly) {
  tree.File("top/real/a.txt", "x");
  tree.Symlink("top/link", "real");
  tree.File("top/file", "x");
  const OpenFolder top = Open("top");
  EXPECT_EQ(top.Path(), tree.Path("top/"));
  OpenFolder sub;
  ASSERT_TRUE(fs.OpenSubfolder(top, "link", Side::Source, sub, error));
  EXPECT_EQ(sub.Path(), tree.Path("top/link/"));
  const std::pair<const char*, int> refusals[] = {
      {"link", ELOOP}, {"file", ENOTDIR}, {"no", ENOENT}};
  for (auto [name, systemError] : refusals) {
    EXPECT_FALSE(fs.OpenSubfolder(top, name, Side::Target, sub, error)) << name;
    EXPECT_EQ(error.systemError, systemError) << name;
  }
  platform::FileStatus status;
  ASSERT_TRUE(fs.StatEntry(top, "link", Side::Target, status, error));
  EXPECT_EQ(status.kind, platform::FileKind::Link);
  ASSERT_TRUE(fs.StatEntry(top, "link", Side::Source, status, error));
  EXPECT_EQ(status.kind, platform::FileKind::Folder);
  EXPECT_FALSE(fs.CreateSubfolder(top, "link", error));  // never through the link
  EXPECT_EQ(error.systemError, EEXIST);
}

// What a copy learnt of a folder's file system and of the kernel is asked
// again in no subfolder of it.
TEST_F(OpenFoldersTest, ASubfolderInheritsWhatWasLearntOfItsParent) {
  tree.Folder("top/sub");
  for (bool learnt : {false, true}) {
    const OpenFolder top = Open("top");
    top.unnamedFilesRefused = learnt;
    top.linkByDescriptorRefused = learnt;
    OpenFolder sub;
    ASSERT_TRUE(fs.OpenSubfolder(top, "sub", Side::Target, sub, error));
    EXPECT_EQ(sub.unnamedFilesRefused, learnt);
    EXPECT_EQ(sub.linkByDescriptorRefused, learnt);
  }
}

TEST_F(OpenFoldersTest, AnEntriesListingFollowsNothingAndCanBeReadTwice) {
  tree.File("top/a.txt", "x");
  tree.Folder("top/sub");
  tree.Symlink("top/link", "sub");
  tree.Symlink("top/broken", "nowhere");
  const OpenFolder top = Open("top");
  for (int pass = 0; pass < 2; ++pass) {
    platform::FolderListing listing;
    ASSERT_TRUE(fs.ListOpenFolder(top, platform::ListDetail::Entries, listing, error));
    ASSERT_EQ(listing.files.size(), 1u);
    EXPECT_EQ(listing.files[0].name, "a.txt");
    ASSERT_EQ(listing.folders.size(), 1u);
    EXPECT_EQ(std::set<std::string>(listing.others.begin(), listing.others.end()),
              (std::set<std::string>{"link", "broken"}));
  }
  platform::FolderListing full;
  ASSERT_TRUE(fs.ListOpenFolder(top, platform::ListDetail::Full, full, error));
  ASSERT_EQ(full.folders.size(), 2u);  // sub, and link through its link
  for (const auto& folder : full.folders) EXPECT_EQ(folder.throughLink, folder.name == "link");
}

// Only a regular file with the partial-copy name whose status changed before
// the given moment is removed.
TEST_F(OpenFoldersTest, RemoveLeftoverTakesOnlyOlderPartialCopies) {
  platform::NameLetters letters;
  const std::string partial = platform::PartialCopyName("a.txt", letters);
  const std::string newer = platform::PartialCopyName("b.txt", letters);
  const std::string linked = platform::PartialCopyName("c.txt", letters);
  tree.File("t/" + partial, "half");
  tree.File("t/.hidden", "mine");
  tree.File("t/outside", "x");
  tree.Symlink("t/" + linked, tree.Path("t/outside"));
  tree.File("t/" + newer, "being written");
  struct stat st {};
  ASSERT_EQ(stat(tree.Path("t/" + newer).c_str(), &st), 0);
  const timespec before = st.st_ctim;  // the moment the newer one was last changed
  const OpenFolder folder = Open("t");
  using platform::LeftoverRemoval;
  const std::pair<std::string, LeftoverRemoval> cases[] = {
      {newer, LeftoverRemoval::Kept},      {".hidden", LeftoverRemoval::Kept},
      {linked, LeftoverRemoval::Kept},     {"missing", LeftoverRemoval::Kept},
      {partial, LeftoverRemoval::Removed},
  };
  // The partial copy was written first: its change is not after `before`,
  // unless both fell in one tick of the file system's clock.
  ASSERT_EQ(stat(tree.Path("t/" + partial).c_str(), &st), 0);
  const bool sameTick = st.st_ctim.tv_sec == before.tv_sec && st.st_ctim.tv_nsec == before.tv_nsec;
  for (const auto& [name, removal] : cases) {
    if (sameTick && name == partial) continue;
    EXPECT_EQ(fs.RemoveLeftover(folder, name, "", before, error), removal) << name;
  }
  EXPECT_EQ(fs.FileExists(tree.Path("t/" + partial)), sameTick);
  EXPECT_TRUE(fs.FileExists(tree.Path("t/" + newer)));
  EXPECT_EQ(tree.Read("t/outside"), "x");
}

TEST_F(OpenFoldersTest, IsWithinGoesUpThroughTheRealParents) {
  tree.Folder("target/inner/deeper");
  tree.Folder("elsewhere");
  tree.Symlink("elsewhere/into", tree.Path("target/inner"));
  const OpenFolder target = Open("target");
  const OpenFolder through = Open("elsewhere/into/deeper");
  EXPECT_TRUE(fs.IsWithin(through, target.Device(), target.Inode()));
  EXPECT_TRUE(fs.IsWithin(target, target.Device(), target.Inode()));
  EXPECT_FALSE(fs.IsWithin(Open("elsewhere"), target.Device(), target.Inode()));
  EXPECT_TRUE(fs.FlushFileSystem(target, error)) << error.description;
}

// Every call names an entry of an open folder, so a tree deeper than the
// system's path limit is opened, listed and written all the same.
TEST_F(OpenFoldersTest, PathsLongerThanTheSystemLimitWork) {
  const std::string deep = tree.DeepFile("src", 20, 250, "deep content");
  ASSERT_GT(deep.size(), 4096u);
  OpenFolder folder = Open("src");
  std::string path = tree.Path("src/");
  for (std::string::size_type at = path.size(), slash;
       (slash = deep.find('/', at)) != std::string::npos; at = slash + 1) {
    OpenFolder next;
    ASSERT_TRUE(fs.OpenSubfolder(folder, deep.substr(at, slash - at), Side::Source, next, error))
        << error.description;
    folder = std::move(next);
  }
  EXPECT_EQ(folder.Path().size() + 8, deep.size());
  platform::FolderListing listing;
  ASSERT_TRUE(fs.ListOpenFolder(folder, platform::ListDetail::Full, listing, error));
  ASSERT_EQ(listing.files.size(), 1u);
  EXPECT_EQ(listing.files[0].size, 12);
  ASSERT_TRUE(fs.CreateSubfolder(folder, "made", error)) << error.description;
  platform::CopyOutcome outcome;
  OpenFolder made;
  ASSERT_TRUE(fs.OpenSubfolder(folder, "made", Side::Target, made, error));
  ASSERT_TRUE(fs.CopyEntry(folder, "deep.txt", made, "copy.txt", platform::CopyMode::NewFile,
                           outcome, error))
      << error.description;
  EXPECT_EQ(testing_support::ReadDeepFile(made.Path() + "copy.txt"), "deep content");
}

}  // namespace
