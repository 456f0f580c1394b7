// SPDX-License-Identifier: GPL-3.0-or-later
// The copy into an open target folder on real trees: what reaches the target,
// what never does (a link followed, a torn copy, a temporary file left over),
// and the faults only the seam can make (a refused fchmod or time, a source
// rewritten halfway through its copy).
#include "platform/TargetCopy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <set>

#include "platform/PosixFileSystem.h"
#include "tests/support/ExfatImage.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TestTree.h"

namespace {

using platform::CopyFailure;
using platform::CopyMode;
using platform::CopyOutcome;
using platform::FsError;
using platform::OpenFolder;
using testing_support::TestTree;
using testing_support::UtcTime;

// Every name in a folder, hidden temporary files included.
std::set<std::string> EntriesOf(const std::string& folder) {
  platform::PosixFileSystem fs;
  platform::FolderListing listing;
  FsError error;
  EXPECT_TRUE(fs.ListFolder(folder, platform::ListDetail::Entries, listing, error));
  std::set<std::string> names(listing.others.begin(), listing.others.end());
  for (const auto& file : listing.files) names.insert(file.name);
  for (const auto& sub : listing.folders) names.insert(sub.name + "/");
  return names;
}

class TargetCopyTest : public ::testing::Test {
 protected:
  TargetCopyTest() {
    tree.Folder("src");
    tree.Folder("dst");
  }

  // Copies src/<name> into dst/<targetName> through fs.
  bool Copy(platform::FileSystem& fs, const std::string& name, CopyMode mode,
            const std::string& targetName = "") {
    OpenFolder source;
    OpenFolder target;
    EXPECT_TRUE(fs.OpenFolderPath(tree.Path("src"), source, error));
    EXPECT_TRUE(fs.OpenFolderPath(tree.Path("dst"), target, error));
    return fs.CopyEntry(source, name, target, targetName.empty() ? name : targetName, mode, outcome,
                        error);
  }
  bool Copy(const std::string& name, CopyMode mode) { return Copy(posix, name, mode); }

  TestTree tree;
  platform::PosixFileSystem posix;
  platform::FaultyFileSystem faulty{posix};
  CopyOutcome outcome;
  FsError error;
};

TEST_F(TargetCopyTest, KeepsBytesPermissionBitsAndTimeToTheNanosecond) {
  const timespec when = UtcTime(2019, 3, 4, 5, 6, 7, 987654321);
  std::string content(300000, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  tree.File("src/data.bin", content, when);
  // Set-user-ID is not handed on; a read-only source gives a writable copy.
  tree.SetMode("src/data.bin", 04551);
  for (CopyMode mode : {CopyMode::NewFile, CopyMode::Replace}) {
    SCOPED_TRACE(mode == CopyMode::NewFile ? "new file" : "replaced file");
    if (mode == CopyMode::Replace) tree.File("dst/data.bin", "older copy");
    ASSERT_TRUE(Copy("data.bin", mode)) << error.description;
    EXPECT_EQ(tree.Read("dst/data.bin"), content);
    struct stat st {};
    ASSERT_EQ(stat(tree.Path("dst/data.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0751u);
    EXPECT_EQ(st.st_mtim.tv_sec, when.tv_sec);
    EXPECT_EQ(st.st_mtim.tv_nsec, when.tv_nsec);
    EXPECT_EQ(outcome.bytesCopied, static_cast<std::int64_t>(content.size()));
    EXPECT_EQ(outcome.source.modified.tv_nsec, when.tv_nsec);
    EXPECT_TRUE(outcome.permissionsKept && outcome.timesKept);
    EXPECT_EQ(EntriesOf(tree.Path("dst")), std::set<std::string>{"data.bin"});
    ASSERT_EQ(unlink(tree.Path("dst/data.bin").c_str()), 0);
  }
}

TEST_F(TargetCopyTest, CopiesOddNamesAndEmptyFilesWithAndWithoutUnnamedFiles) {
  const std::string longName = std::string(250, 'L') + ".txt";  // 254 bytes, the temp must shrink
  const std::string names[] = {"\xff\xfe.bin", longName, "empty", "with blank "};
  for (bool unnamed : {true, false}) {
    faulty.ClearFaults();
    if (!unnamed) faulty.RefuseUnnamedFiles();
    for (CopyMode mode : {CopyMode::NewFile, CopyMode::Replace}) {
      for (const std::string& name : names) {
        const std::string content = name == "empty" ? "" : "content of " + name;
        tree.File("src/" + name, content);
        if (mode == CopyMode::NewFile) unlink(tree.Path("dst/" + name).c_str());
        EXPECT_TRUE(Copy(faulty, name, mode)) << error.description;
        EXPECT_EQ(tree.Read("dst/" + name), content);
      }
    }
    EXPECT_EQ(EntriesOf(tree.Path("dst")).size(), std::size(names));
  }
}

TEST_F(TargetCopyTest, ANewFileNeverReplacesNorFollowsWhatHoldsItsName) {
  tree.File("src/a.txt", "new");
  tree.File("outside.txt", "not to be touched");
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a file", [&] { tree.File("dst/a.txt", "previous"); }},
      {"a link", [&] { tree.Symlink("dst/a.txt", tree.Path("outside.txt")); }},
      {"a dangling link", [&] { tree.Symlink("dst/a.txt", tree.Path("gone.txt")); }},
  };
  for (bool unnamed : {true, false}) {
    faulty.ClearFaults();
    if (!unnamed) faulty.RefuseUnnamedFiles();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      c.make();
      EXPECT_FALSE(Copy(faulty, "a.txt", CopyMode::NewFile));
      EXPECT_EQ(error.systemError, EEXIST);
      EXPECT_EQ(outcome.failure, CopyFailure::Target);
      EXPECT_EQ(EntriesOf(tree.Path("dst")), std::set<std::string>{"a.txt"});
      ASSERT_EQ(unlink(tree.Path("dst/a.txt").c_str()), 0);
    }
  }
  EXPECT_EQ(tree.Read("outside.txt"), "not to be touched");
  EXPECT_FALSE(posix.FileExists(tree.Path("gone.txt")));
}

// An unnamed file is linked in by its descriptor where the kernel lets its
// opener do that, else through /proc/self/fd; either way it appears complete
// under its name and nowhere else.
TEST_F(TargetCopyTest, AnUnnamedFileIsLinkedInByItsDescriptorOrThroughProc) {
  const timespec when = UtcTime(2021, 6, 7, 8, 9, 10, 123456789);
  tree.File("src/a.txt", "linked in whole", when);
  for (bool throughProc : {false, true}) {
    SCOPED_TRACE(throughProc ? "through /proc" : "by descriptor");
    OpenFolder source;
    OpenFolder target;
    ASSERT_TRUE(posix.OpenFolderPath(tree.Path("src"), source, error));
    ASSERT_TRUE(posix.OpenFolderPath(tree.Path("dst"), target, error));
    target.linkByDescriptorRefused = throughProc;
    ASSERT_TRUE(
        posix.CopyEntry(source, "a.txt", target, "a.txt", CopyMode::NewFile, outcome, error))
        << error.description;
    EXPECT_EQ(tree.Read("dst/a.txt"), "linked in whole");
    struct stat st {};
    ASSERT_EQ(stat(tree.Path("dst/a.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_nsec, when.tv_nsec);
    EXPECT_EQ(st.st_nlink, 1u);
    EXPECT_EQ(EntriesOf(tree.Path("dst")), std::set<std::string>{"a.txt"});
    ASSERT_EQ(unlink(tree.Path("dst/a.txt").c_str()), 0);
  }
}

// The bits are set again only where the file's creation may have lost some:
// a umask that takes some of them, or a default ACL on the target folder.
TEST_F(TargetCopyTest, PermissionBitsSurviveAUmaskAndADefaultAcl) {
  tree.File("src/a.txt", "bits");
  tree.SetMode("src/a.txt", 0674);
  const auto copied = [&](CopyMode mode) {
    if (mode == CopyMode::Replace) tree.File("dst/a.txt", "older");
    EXPECT_TRUE(Copy("a.txt", mode)) << error.description;
    struct stat st {};
    EXPECT_EQ(stat(tree.Path("dst/a.txt").c_str(), &st), 0);
    unlink(tree.Path("dst/a.txt").c_str());
    return st.st_mode & 07777;
  };
  for (CopyMode mode : {CopyMode::NewFile, CopyMode::Replace}) {
    const mode_t before = umask(0077);
    EXPECT_EQ(copied(mode), 0674u);
    umask(before);
  }
  // A default ACL that gives new files nothing beyond the owner's bits.
  const std::uint16_t acl[] = {2,      0,    0x01, 07,     0xffff, 0xffff, 0x04, 0,      0xffff,
                               0xffff, 0x10, 0,    0xffff, 0xffff, 0x20,   0,    0xffff, 0xffff};
  if (setxattr(tree.Path("dst").c_str(), "system.posix_acl_default", acl, sizeof acl, 0) != 0)
    GTEST_SKIP() << "no default ACL here: " << std::strerror(errno);
  for (CopyMode mode : {CopyMode::NewFile, CopyMode::Replace}) EXPECT_EQ(copied(mode), 0674u);
}

TEST_F(TargetCopyTest, AReplacedLinkIsReplacedNotWrittenThrough) {
  tree.File("src/a.txt", "new");
  tree.File("outside.txt", "not to be touched");
  tree.Symlink("dst/a.txt", tree.Path("outside.txt"));
  ASSERT_TRUE(Copy("a.txt", CopyMode::Replace)) << error.description;
  EXPECT_EQ(tree.Read("outside.txt"), "not to be touched");
  struct stat st {};
  ASSERT_EQ(lstat(tree.Path("dst/a.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST_F(TargetCopyTest, FailureTellsItsSideAndLeavesTheTargetAndNoTemporaryFile) {
  tree.File("src/a.txt", std::int64_t{100000});
  tree.Fifo("src/pipe");
  tree.Folder("src/folder");
  const struct {
    std::string name;
    CopyFailure side;
    int number;
  } cases[] = {
      {"missing", CopyFailure::Source, 76},
      {"pipe", CopyFailure::Source, 75},  // must not hang either
      {"folder", CopyFailure::Source, 75},
  };
  for (const auto& c : cases) {
    tree.File("dst/" + c.name, "previous good copy");
    EXPECT_FALSE(Copy(c.name, CopyMode::Replace)) << c.name;
    EXPECT_EQ(outcome.failure, c.side) << c.name;
    EXPECT_EQ(error.number, c.number) << c.name << ": " << error.description;
    EXPECT_EQ(tree.Read("dst/" + c.name), "previous good copy");
  }
  // A disk that fills up, a read error: the previous copy stays, nothing beside it.
  for (auto [systemError, side] :
       {std::pair{ENOSPC, CopyFailure::Target}, std::pair{EIO, CopyFailure::Source}}) {
    faulty.ClearFaults();
    faulty.FailCopyAfter(tree.Path("src/a.txt"), 4096, systemError);
    tree.File("dst/a.txt", "previous good copy");
    EXPECT_FALSE(Copy(faulty, "a.txt", CopyMode::Replace));
    EXPECT_EQ(outcome.failure, side);
    EXPECT_EQ(error.systemError, systemError);
    EXPECT_EQ(tree.Read("dst/a.txt"), "previous good copy");
    ASSERT_EQ(unlink(tree.Path("dst/a.txt").c_str()), 0);
    for (bool unnamed : {true, false}) {
      if (!unnamed) faulty.RefuseUnnamedFiles();
      EXPECT_FALSE(Copy(faulty, "a.txt", CopyMode::NewFile));
      EXPECT_FALSE(posix.FileExists(tree.Path("dst/a.txt"))) << "a half copy under its name";
    }
  }
  EXPECT_EQ(EntriesOf(tree.Path("dst")), (std::set<std::string>{"missing", "pipe", "folder"}));
}

TEST_F(TargetCopyTest, ReadOnlyTargetFolderRefusesAndKeepsTheTarget) {
  tree.File("src/a.txt", "new");
  tree.File("dst/a.txt", "old");
  tree.SetMode("dst", 0555);
  std::string result = testing_support::RunAsUnprivileged([&] {
    const bool copied = Copy("a.txt", CopyMode::Replace);
    return std::to_string(copied) + " " + std::to_string(error.number) + " " +
           std::to_string(outcome.failure == CopyFailure::Target);
  });
  tree.SetMode("dst", 0755);
  EXPECT_EQ(result, "0 70 1");
  EXPECT_EQ(tree.Read("dst/a.txt"), "old");
  EXPECT_EQ(EntriesOf(tree.Path("dst")), std::set<std::string>{"a.txt"});
}

// Another program writes to the file while it is copied: the copy starts again,
// and a file that never holds still is given up, the previous copy kept.
TEST_F(TargetCopyTest, ASourceRewrittenHalfwayIsCopiedAgainOrGivenUp) {
  const std::string a = tree.File("src/a.txt", std::int64_t{200000});
  int writes = 0;
  int writesWanted = 1;
  faulty.DuringCopy(a, 100000, [&] {
    if (writes >= writesWanted) return;
    ++writes;
    const int fd = open(a.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "more", 4), 4);
    close(fd);
  });
  tree.File("dst/a.txt", "previous");
  ASSERT_TRUE(Copy(faulty, "a.txt", CopyMode::Replace)) << error.description;
  EXPECT_EQ(tree.Read("dst/a.txt"), tree.Read("src/a.txt"));
  EXPECT_EQ(outcome.bytesCopied, 200004);

  writes = 0;
  writesWanted = platform::kCopyAttempts;
  tree.File("dst/a.txt", "previous");
  EXPECT_FALSE(Copy(faulty, "a.txt", CopyMode::Replace));
  EXPECT_EQ(outcome.failure, CopyFailure::SourceChanged);
  EXPECT_EQ(tree.Read("dst/a.txt"), "previous");
  writes = 0;
  unlink(tree.Path("dst/a.txt").c_str());
  EXPECT_FALSE(Copy(faulty, "a.txt", CopyMode::NewFile));
  EXPECT_EQ(EntriesOf(tree.Path("dst")), std::set<std::string>{});
}

// FAT, exFAT and NTFS disks refuse permission bits (EPERM, or ENOSYS through
// some FUSE drivers) and some refuse times: the copy is kept without them.
TEST_F(TargetCopyTest, RefusedPermissionsAndTimesKeepTheCopy) {
  tree.File("src/a.txt", "content");
  for (int refusal : {EPERM, ENOSYS, EOPNOTSUPP}) {
    faulty.ClearFaults();
    faulty.RefuseTargetPermissions(refusal).RefuseTargetTimes(refusal);
    unlink(tree.Path("dst/a.txt").c_str());
    ASSERT_TRUE(Copy(faulty, "a.txt", CopyMode::NewFile)) << error.description;
    EXPECT_FALSE(outcome.permissionsKept);
    EXPECT_FALSE(outcome.timesKept);
    EXPECT_EQ(tree.Read("dst/a.txt"), "content");
  }
  // Any other failure there is the copy's failure.
  faulty.ClearFaults();
  faulty.RefuseTargetTimes(EIO);
  tree.File("dst/a.txt", "previous");
  EXPECT_FALSE(Copy(faulty, "a.txt", CopyMode::Replace));
  EXPECT_EQ(outcome.failure, CopyFailure::Target);
  EXPECT_EQ(tree.Read("dst/a.txt"), "previous");
}

// The ways a copy is made: the copy's mode, and whether the target can make
// unnamed files.
struct CopyWay {
  const char* what;
  CopyMode mode;
  bool unnamedFilesRefused;
};
constexpr CopyWay kCopyWays[] = {
    {"new file, unnamed", CopyMode::NewFile, false},
    {"new file, no unnamed files", CopyMode::NewFile, true},
    {"replaced file", CopyMode::Replace, false},
};

// Copies `name` from one folder into another in a child process that is killed
// once half of the bytes are written; true when it died that way.
bool KilledHalfwayThrough(const std::string& from, const std::string& to, const std::string& name,
                          const CopyWay& way) {
  const pid_t child = fork();
  if (child == 0) {
    platform::PosixFileSystem fs;
    OpenFolder source;
    OpenFolder target;
    FsError error;
    if (!fs.OpenFolderPath(from, source, error) || !fs.OpenFolderPath(to, target, error)) _exit(1);
    struct stat st {};
    if (fstatat(source.Descriptor(), name.c_str(), &st, 0) != 0) _exit(1);
    platform::CopyFaults faults;
    faults.unnamedFilesRefused = way.unnamedFilesRefused;
    faults.midwayAfterBytes = st.st_size / 2;
    faults.midway = [] { raise(SIGKILL); };
    platform::TemporaryNaming naming;
    CopyOutcome outcome;
    platform::CopyIntoFolder(source.Descriptor(), name, target, name, way.mode, naming, outcome,
                             error, &faults);
    _exit(0);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
         WTERMSIG(status) == SIGKILL;
}

// What a kill in the middle of a copy leaves under the file's name: nothing
// for a new file, the previous copy for a replaced one; never a torn copy.
void ExpectNoTornCopyAfterAKill(TestTree& tree, const std::string& targetFolder) {
  const std::string content(3000000, 'b');
  tree.File("src/big.bin", content);
  for (const CopyWay& way : kCopyWays) {
    SCOPED_TRACE(way.what);
    const std::string copy = targetFolder + "/big.bin";
    unlink(copy.c_str());
    if (way.mode == CopyMode::Replace) {
      platform::PosixFileSystem fs;
      FsError error;
      ASSERT_TRUE(fs.WriteTextFile(copy, {"the previous copy"}, platform::LineBreak::Lf, error));
    }
    ASSERT_TRUE(KilledHalfwayThrough(tree.Path("src"), targetFolder, "big.bin", way));
    std::string held;
    platform::PosixFileSystem fs;
    FsError error;
    const bool present = fs.ReadTextFile(copy, held, error);
    if (way.mode == CopyMode::Replace) {
      EXPECT_EQ(held, "the previous copy\n");
    } else {
      EXPECT_FALSE(present) << held.size() << " bytes under the file's name";
    }
  }
}

TEST_F(TargetCopyTest, AKillInTheMiddleOfACopyLeavesNoTornFileUnderItsName) {
  ExpectNoTornCopyAfterAKill(tree, tree.Path("dst"));
}

// A copy that replaces a previous one is flushed on its descriptor before it
// is renamed over it, on every target; a new copy is flushed before it gets its
// name only where the target is FUSE or a network file system.
TEST_F(TargetCopyTest, AReplacementIsFlushedBeforeItsRenameAndANewCopyOnlyOnARemoteTarget) {
  tree.File("src/a.txt", "content");
  for (bool remote : {false, true}) {
    for (const CopyWay& way : kCopyWays) {
      SCOPED_TRACE(std::string(way.what) + (remote ? ", remote" : ", local"));
      tree.File("dst/a.txt", "previous");
      if (way.mode == CopyMode::NewFile) unlink(tree.Path("dst/a.txt").c_str());
      std::vector<std::string> steps;
      platform::CopyFaults faults;
      faults.unnamedFilesRefused = way.unnamedFilesRefused;
      faults.remoteTarget = remote;
      faults.steps = [&](std::string_view step) { steps.emplace_back(step); };
      OpenFolder source;
      OpenFolder target;
      ASSERT_TRUE(posix.OpenFolderPath(tree.Path("src"), source, error));
      ASSERT_TRUE(posix.OpenFolderPath(tree.Path("dst"), target, error));
      platform::TemporaryNaming naming;
      ASSERT_TRUE(platform::CopyIntoFolder(source.Descriptor(), "a.txt", target, "a.txt", way.mode,
                                           naming, outcome, error, &faults))
          << error.description;
      const bool flushed = remote || way.mode == CopyMode::Replace;
      const std::vector<std::string> expected =
          flushed ? std::vector<std::string>{"flush", "place"} : std::vector<std::string>{"place"};
      EXPECT_EQ(steps, expected);
      EXPECT_EQ(tree.Read("dst/a.txt"), "content");
    }
  }
  OpenFolder local;
  ASSERT_TRUE(posix.OpenFolderPath(tree.Path("dst"), local, error));
  EXPECT_FALSE(posix.FlushesEachCopy(local));
}

// On a real FUSE target (exFAT: no unnamed files, no hard links, no rename
// that refuses to replace) each copy is flushed, a kill tears nothing, and a
// new file still never replaces what holds its name.
TEST_F(TargetCopyTest, OnARealFuseTargetCopiesAreFlushedAndNeverTorn) {
  testing_support::ExfatImage disk(tree);
  if (!disk.Mounted()) GTEST_SKIP() << "no exFAT image: " << disk.WhyNot();
  OpenFolder target;
  ASSERT_TRUE(posix.OpenFolderPath(disk.MountPoint(), target, error));
  EXPECT_TRUE(posix.FlushesEachCopy(target));
  ExpectNoTornCopyAfterAKill(tree, disk.MountPoint());

  tree.File("src/a.txt", "new");
  tree.File("mnt/b.txt", "held by the name");
  OpenFolder source;
  ASSERT_TRUE(posix.OpenFolderPath(tree.Path("src"), source, error));
  EXPECT_TRUE(posix.CopyEntry(source, "a.txt", target, "a.txt", CopyMode::NewFile, outcome, error))
      << error.description;
  EXPECT_FALSE(
      posix.CopyEntry(source, "a.txt", target, "b.txt", CopyMode::NewFile, outcome, error));
  EXPECT_EQ(error.systemError, EEXIST);
  EXPECT_EQ(tree.Read("mnt/a.txt"), "new");
  EXPECT_EQ(tree.Read("mnt/b.txt"), "held by the name");
  // Only the killed copies left temporary files behind.
  for (const std::string& name : EntriesOf(disk.MountPoint()))
    EXPECT_TRUE(!platform::IsPartialCopyName(name) || name.starts_with(".big.bin.")) << name;
}

// A file with holes (a disk image) is copied with its holes: the copy takes
// no more blocks than the source, and reads back the same.
TEST_F(TargetCopyTest, AFileWithHolesKeepsThem) {
  constexpr std::int64_t kMiB = 1024 * 1024;
  const struct {
    const char* what;
    std::vector<std::int64_t> dataAt;  // offsets of 4 KiB of data in a 16 MiB file
  } files[] = {
      {"data at both ends", {0, 16 * kMiB - 4096}},
      {"holes at both ends", {8 * kMiB}},
      {"only a hole", {}},
  };
  for (const auto& file : files) {
    tree.SparseFile("src/image.bin", 16 * kMiB);
    const int fd = open(tree.Path("src/image.bin").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string data(4096, 'd');
    for (std::int64_t at : file.dataAt) ASSERT_EQ(pwrite(fd, data.data(), data.size(), at), 4096);
    close(fd);
    struct stat source {};
    ASSERT_EQ(stat(tree.Path("src/image.bin").c_str(), &source), 0);
    if (source.st_blocks * 512 >= source.st_size) GTEST_SKIP() << "this file system keeps no holes";
    for (const CopyWay& way : kCopyWays) {
      SCOPED_TRACE(std::string(file.what) + ", " + way.what);
      faulty.ClearFaults();
      if (way.unnamedFilesRefused) faulty.RefuseUnnamedFiles();
      tree.File("dst/image.bin", "previous");
      if (way.mode == CopyMode::NewFile) unlink(tree.Path("dst/image.bin").c_str());
      ASSERT_TRUE(Copy(faulty, "image.bin", way.mode)) << error.description;
      struct stat copy {};
      ASSERT_EQ(stat(tree.Path("dst/image.bin").c_str(), &copy), 0);
      EXPECT_EQ(copy.st_size, source.st_size);
      EXPECT_LE(copy.st_blocks, source.st_blocks);
      EXPECT_TRUE(tree.Read("dst/image.bin") == tree.Read("src/image.bin"));
      EXPECT_EQ(outcome.bytesCopied, source.st_size);
    }
  }
}

TEST(TemporaryNames, OnlyThePartialCopyFormIsRecognised) {
  platform::NameLetters letters;
  const std::string name = platform::PartialCopyName("report.txt", letters);
  EXPECT_TRUE(name.starts_with(".report.txt.qm-partial-")) << name;
  EXPECT_TRUE(platform::IsPartialCopyName(name));
  EXPECT_NE(platform::PartialCopyName("report.txt", letters), name);
  const std::string others[] = {".report.txt.qm-partial-abc",   ".report.txt.qm-partial-abcdef!",
                                "report.txt.qm-partial-abcdef", ".report.txt.qm-saving-abcdef",
                                ".report.txt.qm-abcdef",        ".qm-partial-a.bcde"};
  for (const std::string& other : others) EXPECT_FALSE(platform::IsPartialCopyName(other)) << other;
  // A long name is shortened to fit, never inside a UTF-8 sequence.
  std::string longName = "x";
  for (int i = 0; i < 130; ++i) longName += "\xC3\xA9";  // é, 260 bytes after the x
  const std::string shortened = platform::PartialCopyName(longName, letters);
  EXPECT_LE(shortened.size(), 255u);
  EXPECT_TRUE(platform::IsPartialCopyName(shortened));
  EXPECT_EQ(shortened.find("\xC3.qm"), std::string::npos);
}

}  // namespace
