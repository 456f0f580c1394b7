// The file-system object against real temporary trees: listings, status, text
// files, free space and mount points (the copy: TargetCopy_test.cpp).
#include "platform/PosixFileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "tests/support/TestTree.h"

namespace {

using platform::FileKind;
using platform::FolderListing;
using platform::FsError;
using platform::ListDetail;
using testing_support::TestTree;
using testing_support::UtcTime;

std::set<std::string> FileNames(const FolderListing& listing) {
  std::set<std::string> names;
  for (const auto& file : listing.files) names.insert(file.name);
  return names;
}

std::set<std::string> FolderNames(const FolderListing& listing) {
  std::set<std::string> names;
  for (const auto& sub : listing.folders) names.insert(sub.name);
  return names;
}

TEST(ErrorNumbers, MapTheSystemErrors) {
  const std::pair<int, int> cases[] = {
      {EACCES, 70}, {EPERM, 70},        {EROFS, 70},  {ENOENT, 76}, {ENOTDIR, 76},
      {ENOSPC, 61}, {ENAMETOOLONG, 52}, {EILSEQ, 52}, {EEXIST, 58}, {EIO, 75},
  };
  for (auto [systemError, number] : cases) {
    FsError error = platform::ErrorFromErrno(systemError);
    EXPECT_EQ(error.number, number) << systemError;
    EXPECT_EQ(error.systemError, systemError);
    EXPECT_FALSE(error.description.empty());
  }
}

TEST(ListFolder, GivesFilesAndFoldersAfterLinksAndLeavesOutTheRest) {
  TestTree tree;
  const timespec when = UtcTime(2021, 6, 1, 12, 0, 0, 123456789);
  tree.File("top/a.txt", "hello", when);
  tree.File("top/\xff\xfe-latin1.txt", "x");  // not valid UTF-8
  tree.Folder("top/sub");
  tree.Symlink("top/link-to-file", "a.txt");
  tree.Symlink("top/link-to-folder", "sub");
  tree.Symlink("top/broken", "nowhere");
  tree.Fifo("top/pipe");
  const std::set<std::string> files = {"a.txt", "\xff\xfe-latin1.txt", "link-to-file"};
  const std::set<std::string> folders = {"sub", "link-to-folder"};

  platform::PosixFileSystem fs;
  for (ListDetail detail : {ListDetail::NamesOnly, ListDetail::Full}) {
    FolderListing listing;
    FsError error;
    ASSERT_TRUE(fs.ListFolder(tree.Path("top"), detail, listing, error)) << error.description;
    EXPECT_EQ(FileNames(listing), files);
    EXPECT_EQ(FolderNames(listing), folders);
    struct stat own {};
    ASSERT_EQ(stat(tree.Path("top").c_str(), &own), 0);
    EXPECT_EQ(listing.device, own.st_dev);
    EXPECT_EQ(listing.inode, own.st_ino);
  }

  FolderListing full;
  FsError error;
  ASSERT_TRUE(fs.ListFolder(tree.Path("top/"), ListDetail::Full, full, error));
  auto a = std::find_if(full.files.begin(), full.files.end(),
                        [](const auto& f) { return f.name == "a.txt"; });
  ASSERT_NE(a, full.files.end());
  EXPECT_EQ(a->size, 5);
  EXPECT_EQ(a->modified.tv_sec, when.tv_sec);
  EXPECT_EQ(a->modified.tv_nsec, when.tv_nsec);
  EXPECT_TRUE(S_ISREG(a->mode));
  // Both names of the folder carry the folder's identity: that is what ends link loops.
  ASSERT_EQ(full.folders.size(), 2u);
  EXPECT_EQ(full.folders[0].inode, full.folders[1].inode);
  EXPECT_NE(full.folders[0].inode, 0u);
}

TEST(ListFolder, FailsWithTheNumberCallersTest) {
  TestTree tree;
  tree.File("file.txt", "x");
  const struct {
    std::string path;
    int number;
  } cases[] = {
      {"", 76},
      {tree.Path("missing"), 76},
      {tree.Path("file.txt"), 76},
      {tree.Path("file.txt/below"), 76},
      {tree.Path(std::string(300, 'n')), 52},
  };
  platform::PosixFileSystem fs;
  for (const auto& c : cases) {
    FolderListing listing;
    FsError error;
    EXPECT_FALSE(fs.ListFolder(c.path, ListDetail::NamesOnly, listing, error)) << c.path;
    EXPECT_EQ(error.number, c.number) << c.path;
  }
}

TEST(ListFolder, RefusedFolderGivesPermissionDenied) {
  TestTree tree;
  tree.File("closed/a.txt", "x");
  tree.SetMode("closed", 0);
  const std::string closed = tree.Path("closed");
  std::string result = testing_support::RunAsUnprivileged([&] {
    platform::PosixFileSystem fs;
    FolderListing listing;
    FsError error;
    bool listed = fs.ListFolder(closed, ListDetail::NamesOnly, listing, error);
    return std::to_string(listed) + " " + std::to_string(error.number);
  });
  EXPECT_EQ(result, "0 70");
}

TEST(Stat, TellsFilesFoldersAndOthersApart) {
  TestTree tree;
  tree.File("f", 3);
  tree.Folder("d");
  tree.Fifo("p");
  tree.Symlink("l", "f");
  platform::PosixFileSystem fs;
  const std::pair<std::string, FileKind> cases[] = {{"f", FileKind::File},
                                                    {"d", FileKind::Folder},
                                                    {"p", FileKind::Other},
                                                    {"l", FileKind::File}};
  for (const auto& [name, kind] : cases) {
    platform::FileStatus status;
    FsError error;
    ASSERT_TRUE(fs.Stat(tree.Path(name), status, error)) << name;
    EXPECT_EQ(status.kind, kind) << name;
  }
  EXPECT_TRUE(fs.FileExists(tree.Path("l")));
  EXPECT_FALSE(fs.FileExists(tree.Path("d")));
  EXPECT_TRUE(fs.FolderExists(tree.Path("d/")));
  EXPECT_FALSE(fs.FolderExists(""));
}

TEST(TextFiles, WriteReadAndDelete) {
  TestTree tree;
  platform::PosixFileSystem fs;
  FsError error;
  const std::string path = tree.Path("t.txt");
  ASSERT_TRUE(fs.WriteTextFile(path, {"one", "two"}, platform::LineBreak::CrLf, error));
  std::string text;
  ASSERT_TRUE(fs.ReadTextFile(path, text, error));
  EXPECT_EQ(text, "one\r\ntwo\r\n");
  ASSERT_TRUE(fs.WriteTextFile(path, {"x"}, platform::LineBreak::Lf, error));
  ASSERT_TRUE(fs.ReadTextFile(path, text, error));
  EXPECT_EQ(text, "x\n");
  ASSERT_TRUE(fs.DeleteFile(path, error));
  EXPECT_FALSE(fs.FileExists(path));
  EXPECT_FALSE(fs.DeleteFile(path, error));
  EXPECT_EQ(error.number, 76);
}

TEST(TextFiles, APipeNeitherBlocksAReadNorAWrite) {
  TestTree tree;
  const std::string pipe = tree.Fifo("pipe");
  platform::PosixFileSystem fs;
  FsError error;
  std::string text = "untouched";
  EXPECT_FALSE(fs.ReadTextFile(pipe, text, error));
  EXPECT_EQ(text, "untouched");
  EXPECT_FALSE(fs.WriteTextFile(pipe, {"x"}, platform::LineBreak::Lf, error));
}

TEST(TextFiles, ANewFileIsNeverWrittenThroughWhatHoldsItsName) {
  TestTree tree;
  const std::string outside = tree.File("outside.txt", "not to be touched");
  const std::string planted = tree.Symlink("planted", outside);
  const std::string existing = tree.File("existing.txt", "kept");
  platform::PosixFileSystem fs;
  for (const std::string& path : {planted, existing, tree.Symlink("dangling", tree.Path("gone"))}) {
    FsError error;
    EXPECT_FALSE(fs.WriteTextFile(path, {"x"}, platform::LineBreak::Lf, error,
                                  {.newFile = true, .permissions = {}}));
    EXPECT_EQ(error.systemError, EEXIST) << path;
  }
  EXPECT_EQ(tree.Read("outside.txt"), "not to be touched");
  EXPECT_EQ(tree.Read("existing.txt"), "kept");
  EXPECT_FALSE(fs.FileExists(tree.Path("gone")));

  FsError error;
  const std::string fresh = tree.Path("fresh.txt");
  ASSERT_TRUE(fs.WriteTextFile(fresh, {"x"}, platform::LineBreak::Lf, error,
                               {.newFile = true, .permissions = 0604}));
  struct stat st {};
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);  // exactly, whatever the umask
}

TEST(TextFiles, AFileLargerThanTheLimitIsNotRead) {
  TestTree tree;
  const std::string big = tree.SparseFile("big", 3 * 1024 * 1024);
  platform::PosixFileSystem fs;
  std::string text = "untouched";
  FsError error;
  EXPECT_FALSE(fs.ReadTextFile(big, text, error, 1024 * 1024));
  EXPECT_EQ(error.systemError, EFBIG);
  EXPECT_EQ(text, "untouched");
  EXPECT_TRUE(fs.ReadTextFile(big, text, error, 3 * 1024 * 1024));
  EXPECT_EQ(text.size(), 3u * 1024 * 1024);
}

TEST(RenameFile, ReplacesALinkInsteadOfFollowingIt) {
  TestTree tree;
  tree.File("outside.txt", "not to be touched");
  const std::string link = tree.Symlink("setup.qmb", tree.Path("outside.txt"));
  const std::string from = tree.File("new.txt", "new");
  platform::PosixFileSystem fs;
  FsError error;
  ASSERT_TRUE(fs.RenameFile(from, link, error)) << error.description;
  EXPECT_EQ(tree.Read("setup.qmb"), "new");
  EXPECT_EQ(tree.Read("outside.txt"), "not to be touched");
  EXPECT_FALSE(fs.RenameFile(from, link, error));
  EXPECT_EQ(error.number, 76);
}

TEST(CreateFolder, CreatesOneLevelOnly) {
  TestTree tree;
  platform::PosixFileSystem fs;
  FsError error;
  EXPECT_TRUE(fs.CreateFolder(tree.Path("a"), error));
  EXPECT_FALSE(fs.CreateFolder(tree.Path("a"), error));
  EXPECT_EQ(error.number, 58);
  EXPECT_FALSE(fs.CreateFolder(tree.Path("x/y"), error));
  EXPECT_EQ(error.number, 76);
}

TEST(FreeSpace, AMissingPathAsksItsExistingParent) {
  TestTree tree;
  platform::PosixFileSystem fs;
  std::uint64_t free1 = 0, total1 = 0, free2 = 0, total2 = 0;
  FsError error;
  ASSERT_TRUE(fs.FreeSpace(tree.Path(), free1, total1, error)) << error.description;
  ASSERT_TRUE(fs.FreeSpace(tree.Path("not/yet/there/"), free2, total2, error));
  EXPECT_GT(total1, 0u);
  EXPECT_EQ(total1, total2);
  EXPECT_FALSE(fs.FreeSpace("", free1, total1, error));
}

TEST(MountPoints, TheRootAndAFolderBelowIt) {
  TestTree tree;
  tree.Folder("d");
  platform::PosixFileSystem fs;
  EXPECT_EQ(fs.MountPointOf("/"), "/");
  EXPECT_TRUE(fs.IsMountPoint("/"));
  EXPECT_FALSE(fs.IsMountPoint(tree.Path("d")));
  EXPECT_FALSE(fs.IsMountPoint(tree.Path("missing")));
  const std::string mount = fs.MountPointOf(tree.Path("d"));
  EXPECT_TRUE(fs.IsMountPoint(mount)) << mount;
  EXPECT_EQ(fs.MountPointOf(tree.Path("d/not/yet")), mount);
  EXPECT_EQ(fs.MountPointOf(""), "");
}

}  // namespace
