// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs where a careless copy would lose data or write where it must not:
// a source changed during its copy, links in the target and from the source
// into it, unfinished copies of an earlier run, a full disk, deep paths, odd
// names, and the flush that ends a copying run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/Messages.h"
#include "platform/TemporaryNames.h"
#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using engine::Operation;
using platform::FsOperation;

class SafeTargetTest : public EngineTest {
 protected:
  bool Says(const std::string& what) const { return Count(what) > 0; }
  mode_t ModeOf(const std::string& path) const {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
  }
  // Appends to a file as another program would.
  static void Append(const std::string& path, const char* text) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(write(fd, text, std::strlen(text)), static_cast<ssize_t>(std::strlen(text)));
    close(fd);
  }
};

TEST_F(SafeTargetTest, ASourceChangedDuringItsCopyIsCopiedAgainOrReportedNeverKeptTorn) {
  const std::string a = tree.File("src/a.txt", std::int64_t{300000});
  tree.File("tgt/a.txt", "previous copy");
  int writes = 0;
  int writesWanted = 1;
  fs.DuringCopy(a, 150000, [&] {
    if (writes++ < writesWanted) Append(a, "edited");
  });
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(tree.Read("tgt/a.txt"), tree.Read("src/a.txt"));
  EXPECT_TRUE(Says("Sum of sizes of files copied: 300,006 bytes"));

  // Rewritten on every try: the previous copy stays, the report says why.
  writes = 0;
  writesWanted = 1000;
  tree.File("tgt/a.txt", "previous copy");
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(tree.Read("tgt/a.txt"), "previous copy");
  EXPECT_TRUE(Says("\r\n      " + a + "  changed while it was being copied; not backed up\r\n"))
      << report.Text();
  EXPECT_TRUE(Says("Number of errors when attempting to copy a file: 1\r\n"));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 0);
}

// A file cut short during its copy counts the bytes really copied, not the
// size the listing saw.
TEST_F(SafeTargetTest, TheSumCountsTheBytesActuallyCopied) {
  const std::string a = tree.File("src/a.txt", std::int64_t{200000});
  bool cut = false;
  fs.DuringCopy(a, 100000, [&] {
    if (!std::exchange(cut, true)) {
      ASSERT_EQ(truncate(a.c_str(), 1000), 0);
    }
  });
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(tree.Read("tgt/a.txt").size(), 1000u);
  EXPECT_TRUE(Says("Sum of sizes of files copied: 1,000 bytes\r\n")) << report.Text();
}

TEST_F(SafeTargetTest, ATargetSubfolderThatIsALinkIsReportedAndNothingIsWrittenThere) {
  tree.File("src/Docs/a.txt", "a");
  tree.File("src/Docs/Deep/b.txt", "b");
  tree.Folder("outside");
  tree.Symlink("tgt/Docs", tree.Path("outside"));
  setup.includedFolders = {"Docs"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  for (Operation operation : {Operation::BackupAllFiles, Operation::BackupModifiedFiles}) {
    ASSERT_TRUE(Run(operation));
    EXPECT_TRUE(Says("      Cannot write " + Tgt("Docs/") +
                     "  It is a symbolic link: nothing is written through a link in the "
                     "target.\r\n"))
        << report.Text();
    EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 1);
    EXPECT_TRUE(prompts.Asked().empty());
  }
  platform::FolderListing listing;
  platform::FsError error;
  ASSERT_TRUE(
      posix.ListFolder(tree.Path("outside"), platform::ListDetail::Entries, listing, error));
  EXPECT_TRUE(listing.files.empty() && listing.folders.empty());
}

TEST_F(SafeTargetTest, ATargetFileThatIsALinkToAReadOnlyFileOutsideIsLeftAlone) {
  tree.File("src/a.txt", "new content");
  const std::string outside = tree.File("outside.txt", "someone else's");
  tree.SetMode("outside.txt", 0444);
  tree.Symlink("tgt/a.txt", outside);
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(ModeOf(outside), 0444u);
  EXPECT_EQ(tree.Read("outside.txt"), "someone else's");
  EXPECT_TRUE(Says("\r\n      Cannot write " + Tgt("a.txt") +
                   "  It is a symbolic link: nothing is written through a link in the target."))
      << report.Text();
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 1);
}

// A link in the source that leads into the target would copy the back-up into
// itself one level deeper on every run.
TEST_F(SafeTargetTest, ASourceLinkIntoTheTargetIsNotWalked) {
  tree.File("src/Docs/a.txt", "a");
  tree.Symlink("src/Docs/toTarget", tree.Path("tgt"));
  tree.Symlink("src/Docs/toCopy", tree.Path("tgt/Docs"));
  tree.Folder("elsewhere/backup");
  setup.includedFolders = {"Docs"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  for (int pass = 0; pass < 2; ++pass) ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(tree.Read("tgt/Docs/a.txt"), "a");
  EXPECT_FALSE(fs.FolderExists(Tgt("Docs/toTarget/")));
  EXPECT_FALSE(fs.FolderExists(Tgt("Docs/toCopy/")));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 1);
}

// Only what an earlier run recorded in its journal is a leftover: a file of
// the user's that merely looks like one is kept, where it may be the only copy.
TEST_F(SafeTargetTest, UnfinishedCopiesOfAnEarlierRunAreRemovedAndReportedNothingElse) {
  const timespec when = testing_support::UtcTime(2024, 5, 15, 10, 0, 0);
  tree.File("src/a.txt", "a", when);
  tree.File("tgt/a.txt", "a", when);  // up to date
  tree.File("src/Sub/b.txt", "b");
  const std::string leftover = LeaveTemporaryFile("", "a.txt");
  const std::string deeper = LeaveTemporaryFile("Sub/", "b.txt");
  tree.File("tgt/.hidden", "the user's");
  tree.File("tgt/.a.txt.qm-backup", "the user's too");
  const std::string lookalike = ".notes.txt.qm-partial-Ab3dE9";
  tree.File("tgt/" + lookalike, "the user's only copy");
  setup.includedFolders = {"Sub"};

  // Neither a check nor a listing touches them.
  ASSERT_TRUE(Run(Operation::CheckBackupState));
  ASSERT_TRUE(Run(Operation::ListFolders));
  EXPECT_TRUE(fs.FileExists(Tgt(leftover)));

  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_FALSE(fs.FileExists(Tgt(leftover)));
  EXPECT_FALSE(fs.FileExists(Tgt("Sub/" + deeper)));
  EXPECT_EQ(Count("      Removed an unfinished copy left by an earlier run: "), 2u);
  EXPECT_TRUE(
      Says("      Removed an unfinished copy left by an earlier run: " + Tgt(leftover) + "\r\n"))
      << report.Text();
  EXPECT_EQ(tree.Read("tgt/.hidden"), "the user's");
  EXPECT_EQ(tree.Read("tgt/.a.txt.qm-backup"), "the user's too");
  EXPECT_EQ(tree.Read("tgt/Sub/b.txt"), "b");
  EXPECT_EQ(tree.Read("tgt/" + lookalike), "the user's only copy");
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0);
  // Said once: the journal is done with them.
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(Count("Removed an unfinished copy"), 0u) << report.Text();
  EXPECT_EQ(tree.Read("tgt/" + lookalike), "the user's only copy");
}

// Copies of the run itself are not leftovers; a failure to remove one is said.
TEST_F(SafeTargetTest, ALeftoverThatCannotBeRemovedIsSaid) {
  tree.File("src/a.txt", "a");
  const std::string leftover = LeaveTemporaryFile("", "a.txt");
  fs.Fail(FsOperation::RemoveLeftover, EBUSY);
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_TRUE(Says("      Cannot remove the unfinished copy left by an earlier run: " +
                   Tgt(leftover) + "  " + std::strerror(EBUSY) + "\r\n"))
      << report.Text();
  EXPECT_EQ(tree.Read("tgt/a.txt"), "a");
}

TEST_F(SafeTargetTest, AFullDiskReadsAsAFullDiskNotAsTheSource) {
  const std::string a = tree.File("src/a.txt", std::int64_t{100000});
  tree.File("tgt/a.txt", "previous");
  fs.FailCopyAfter(a, 4096, ENOSPC);
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  const std::string full = std::strerror(ENOSPC);
  EXPECT_TRUE(Says("\r\n      Cannot write " + Tgt("a.txt") + "  " + full + "\r\n\r\n"))
      << report.Text();
  EXPECT_FALSE(Says(texts.GetText(msg::kCannotAccess)));
  EXPECT_EQ(tree.Read("tgt/a.txt"), "previous");
}

// Opened one folder at a time, a tree deeper than the system's path limit is
// backed up like any other.
TEST_F(SafeTargetTest, PathsLongerThanTheSystemLimitAreBackedUp) {
  const std::string deep = tree.DeepFile("src/Deep", 20, 250, "far down");
  ASSERT_GT(deep.size(), 4096u);
  setup.includedFolders = {"Deep"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 1);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0) << report.Text();
  const std::string copy = target + deep.substr(source.size());
  EXPECT_EQ(testing_support::ReadDeepFile(copy), "far down");
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 0);  // and it compares as unchanged
}

TEST_F(SafeTargetTest, ANameWithALineBreakStaysOnOneLineOfTheReport) {
  tree.File("src/two\nlines.txt", "x");
  tree.File("src/tab\there.txt", "x");
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_TRUE(Says("      " + Src("two\\nlines.txt") + " (new)\r\n")) << report.Text();
  EXPECT_TRUE(Says("      " + Src("tab\\there.txt") + " (new)\r\n"));
  EXPECT_EQ(tree.Read("tgt/two\nlines.txt"), "x");  // the copy keeps the real name
}

// A flush of the whole file system waits for other programs' writes too, so a
// run that wrote nothing makes none; one that only removed a leftover did write.
TEST_F(SafeTargetTest, ARunThatWroteAnythingEndsWithOneFlushAndSaysWhenItFails) {
  tree.File("src/a.txt", "a");
  tree.File("tgt/old.txt", "x");
  ASSERT_TRUE(Run(Operation::CheckBackupState));
  EXPECT_EQ(fs.Calls(FsOperation::FlushFileSystem), 0);
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(fs.Calls(FsOperation::FlushFileSystem), 1);
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));  // nothing to do
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 0);
  EXPECT_EQ(fs.Calls(FsOperation::FlushFileSystem), 1);
  const std::string leftover = LeaveTemporaryFile("", "a.txt");
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 0);
  EXPECT_FALSE(fs.FileExists(Tgt(leftover)));
  EXPECT_EQ(fs.Calls(FsOperation::FlushFileSystem), 2);

  fs.Fail(FsOperation::FlushFileSystem, EIO);
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_TRUE(Says("    1 file  in " + source +
                   "  Copied.\r\n      Could not finish writing the copies to the target disk: " +
                   std::strerror(EIO) + "\r\n\r\nNumber of non-empty folders accessed: 1\r\n"))
      << report.Text();
  EXPECT_TRUE(Says("Number of errors when attempting to copy a file: 1\r\n"));
}

// A source below a folder named tmp, with the fragment tmp: the fragment
// matches the source folder's own path only, which every file shares.
TEST_F(SafeTargetTest, ASkipFragmentInTheSourceFoldersOwnPathSkipsNothing) {
  source = tree.Folder("tmp/work") + "/";
  setup.sourceFolder = source;
  tree.File("tmp/work/a.txt", "a");
  tree.File("tmp/work/tmp/b.txt", "b");
  setup.includedFolders = {"tmp"};
  setup.excludedFilepaths = "tmp";
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(tree.Read("tgt/a.txt"), "a");
  EXPECT_FALSE(fs.FileExists(Tgt("tmp/b.txt")));
}

}  // namespace
}  // namespace engine_tests
