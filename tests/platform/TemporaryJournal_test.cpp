// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a run's temporary files: what a killed run recorded is known
// to the next run, and nothing else ever is, however the target or the journal
// looks.
#include "platform/TemporaryJournal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "platform/PosixFileSystem.h"
#include "platform/TargetCopy.h"
#include "tests/support/TestTree.h"

namespace {

using platform::FsError;
using platform::OpenFolder;
using platform::TemporaryJournal;
using testing_support::TestTree;

class TemporaryJournalTest : public ::testing::Test {
 protected:
  TemporaryJournalTest() {
    tree.Folder("journals");
    tree.Folder("tgt/sub");
    EXPECT_TRUE(fs.OpenFolderPath(tree.Path("tgt/"), root, error));
    EXPECT_TRUE(fs.OpenSubfolder(root, "sub", platform::Side::Target, sub, error));
  }

  // Opens the journal as the next run does.
  void OpenNext(TemporaryJournal& next) {
    ASSERT_TRUE(next.Open(tree.Path("journals"), root, error)) << error.description;
  }

  std::string JournalFile() const {
    return tree.Path("journals/") + TemporaryJournal::FileName(root.Path());
  }

  TestTree tree;
  platform::PosixFileSystem fs;
  OpenFolder root;
  OpenFolder sub;
  FsError error;
  platform::NameLetters letters;
};

TEST_F(TemporaryJournalTest, AKilledRunsNamesAreKnownToTheNextRunAndNothingElse) {
  const std::string made = platform::PartialCopyName("a.txt", letters);
  const std::string neverMade = platform::PartialCopyName("b.txt", letters);
  const std::string atRoot = platform::PartialCopyName("c\nd.txt", letters);
  {
    TemporaryJournal journal;
    ASSERT_TRUE(journal.Open(tree.Path("journals"), root, error)) << error.description;
    ASSERT_TRUE(journal.Record(sub, made));
    ASSERT_TRUE(journal.Record(sub, neverMade));
    ASSERT_TRUE(journal.Record(root, atRoot));
  }  // the run is killed here
  tree.File("tgt/sub/" + made, "torn");
  tree.File("tgt/" + atRoot, "torn");
  // A user's own file that merely looks like a leftover.
  const std::string lookalike = ".notes.txt.qm-partial-abc123";

  TemporaryJournal next;
  OpenNext(next);
  EXPECT_TRUE(next.RecordedEarlier(sub, made));
  EXPECT_TRUE(next.RecordedEarlier(root, atRoot));
  EXPECT_FALSE(next.RecordedEarlier(root, made));  // another folder
  EXPECT_FALSE(next.RecordedEarlier(sub, lookalike));
  // This run's own names are not an earlier run's.
  const std::string own = platform::PartialCopyName("e.txt", letters);
  ASSERT_TRUE(next.Record(sub, own));
  EXPECT_FALSE(next.RecordedEarlier(sub, own));
}

// What the next run did not come to stays recorded for the run after it; what
// is gone (removed, or never made), and this run's own names, do not.
TEST_F(TemporaryJournalTest, FinishingKeepsOnlyTheEarlierFilesStillThere) {
  const std::string left = platform::PartialCopyName("a.txt", letters);
  const std::string removed = platform::PartialCopyName("b.txt", letters);
  const std::string neverMade = platform::PartialCopyName("c.txt", letters);
  {
    TemporaryJournal journal;
    ASSERT_TRUE(journal.Open(tree.Path("journals"), root, error)) << error.description;
    for (const std::string& name : {left, removed, neverMade})
      ASSERT_TRUE(journal.Record(sub, name));
  }
  tree.File("tgt/sub/" + left, "torn");
  {
    TemporaryJournal next;
    OpenNext(next);
    const std::string own = platform::PartialCopyName("d.txt", letters);
    ASSERT_TRUE(next.Record(sub, own));
    tree.File("tgt/sub/" + removed, "made and removed");
    ASSERT_EQ(unlink(tree.Path("tgt/sub/" + removed).c_str()), 0);
    EXPECT_TRUE(next.Finish());
  }
  TemporaryJournal after;
  OpenNext(after);
  EXPECT_TRUE(after.RecordedEarlier(sub, left));
  EXPECT_FALSE(after.RecordedEarlier(sub, removed));
  EXPECT_FALSE(after.RecordedEarlier(sub, neverMade));
  // Once that one is gone too, the journal is empty.
  ASSERT_EQ(unlink(tree.Path("tgt/sub/" + left).c_str()), 0);
  EXPECT_TRUE(after.Finish());
  struct stat st {};
  ASSERT_EQ(stat(JournalFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0);
}

// A journal that was tampered with or belongs to another target: only names
// recorded for this target's root count, and the check of what is still there
// never follows a link.
TEST_F(TemporaryJournalTest, AJournalOfAnotherTargetOrThroughALinkCountsForNothing) {
  const std::string name = ".a.txt.qm-partial-abcdef";
  tree.File("outside/" + name, "outside the target");
  tree.Symlink("tgt/link", tree.Path("outside"));
  for (const std::string& rootPath : {tree.Path("other/"), root.Path()}) {
    std::string journal = std::string("quillmere temporary files 1") + '\0' + rootPath + '\0';
    journal += "sub/" + name + '\0' + "link/" + name + '\0';
    const int fd = open(JournalFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, journal.data(), journal.size()), static_cast<ssize_t>(journal.size()));
    close(fd);
    TemporaryJournal next;
    OpenNext(next);
    EXPECT_EQ(next.RecordedEarlier(sub, name), rootPath == root.Path());
    EXPECT_TRUE(next.Finish());
    struct stat st {};
    ASSERT_EQ(stat(JournalFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0) << "a file reached through a link kept in the journal";
  }
  EXPECT_EQ(tree.Read("outside/" + name), "outside the target");
}

// A copy killed halfway through leaves its temporary file, recorded before it
// was made: the next run knows it.
TEST_F(TemporaryJournalTest, ACopyKilledHalfwayIsKnownToTheNextRun) {
  tree.File("src/big.bin", std::int64_t{2000000});
  const pid_t child = fork();
  if (child == 0) {
    OpenFolder source;
    TemporaryJournal journal;
    if (!fs.OpenFolderPath(tree.Path("src"), source, error) ||
        !journal.Open(tree.Path("journals"), root, error)) {
      _exit(1);
    }
    platform::TemporaryNaming naming;
    naming.journal = &journal;
    platform::CopyFaults faults;
    faults.unnamedFilesRefused = true;
    faults.midwayAfterBytes = 1000000;
    faults.midway = [] { raise(SIGKILL); };
    platform::CopyOutcome outcome;
    platform::CopyIntoFolder(source.Descriptor(), "big.bin", sub, "big.bin",
                             platform::CopyMode::NewFile, naming, outcome, error, &faults);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  platform::FolderListing listing;
  ASSERT_TRUE(fs.ListFolder(tree.Path("tgt/sub"), platform::ListDetail::Entries, listing, error));
  ASSERT_EQ(listing.files.size(), 1u);
  EXPECT_TRUE(platform::IsPartialCopyName(listing.files[0].name));

  TemporaryJournal next;
  OpenNext(next);
  EXPECT_TRUE(next.RecordedEarlier(sub, listing.files[0].name));
}

}  // namespace
