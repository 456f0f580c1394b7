// The journal of a run's temporary files: what a killed run recorded is
// removed by the next run, and nothing else ever is, however the target or the
// journal looks.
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

  // The journal as the next run opens it.
  int NextRunRemoves() {
    TemporaryJournal next;
    EXPECT_TRUE(next.Open(tree.Path("journals"), root, error)) << error.description;
    return next.RemoveRecorded();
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

TEST_F(TemporaryJournalTest, OnlyTheRecordedFilesOfAnEarlierRunAreRemoved) {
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
  tree.File("tgt/sub/" + lookalike, "the user's only copy");

  EXPECT_EQ(NextRunRemoves(), 2);
  EXPECT_FALSE(fs.FileExists(tree.Path("tgt/sub/" + made)));
  EXPECT_FALSE(fs.FileExists(tree.Path("tgt/" + atRoot)));
  EXPECT_EQ(tree.Read("tgt/sub/" + lookalike), "the user's only copy");
  // Emptied: a second run removes nothing, not even a file of a recorded name.
  tree.File("tgt/sub/" + made, "made again since");
  EXPECT_EQ(NextRunRemoves(), 0);
  EXPECT_EQ(tree.Read("tgt/sub/" + made), "made again since");
}

// A journal that was tampered with or belongs to another target removes
// nothing that is not a temporary file below the target, reached without a link.
TEST_F(TemporaryJournalTest, NothingOutsideTheTargetNorThroughALinkNorOfAnotherForm) {
  const std::string name = ".a.txt.qm-partial-abcdef";
  tree.File("outside/" + name, "outside the target");
  tree.File("tgt/plain.txt", "a plain file");
  tree.Folder("tgt/" + name);
  tree.Symlink("tgt/link", tree.Path("outside"));
  tree.Symlink("tgt/" + std::string(".b.txt.qm-partial-abcdef"), tree.Path("outside/" + name));
  const std::string records[] = {
      "../outside/" + name,         "link/" + name, "plain.txt", name, ".b.txt.qm-partial-abcdef",
      tree.Path("outside/") + name,
  };
  for (const std::string& root_path : {root.Path(), tree.Path("other/")}) {
    std::string journal = std::string("quillmere temporary files 1") + '\0' + root_path + '\0';
    for (const std::string& record : records) journal += record + '\0';
    const int fd = open(JournalFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, journal.data(), journal.size()), static_cast<ssize_t>(journal.size()));
    close(fd);
    EXPECT_EQ(NextRunRemoves(), 0);
  }
  EXPECT_EQ(tree.Read("outside/" + name), "outside the target");
  EXPECT_EQ(tree.Read("tgt/plain.txt"), "a plain file");
  EXPECT_TRUE(fs.FolderExists(tree.Path("tgt/" + name)));
  EXPECT_EQ(tree.Read("tgt/.b.txt.qm-partial-abcdef"), "outside the target");
}

// A copy killed halfway through leaves its temporary file, recorded before it
// was made; the next run removes it.
TEST_F(TemporaryJournalTest, ACopyKilledHalfwayIsCleanedUpByTheNextRun) {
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

  EXPECT_EQ(NextRunRemoves(), 1);
  ASSERT_TRUE(fs.ListFolder(tree.Path("tgt/sub"), platform::ListDetail::Entries, listing, error));
  EXPECT_TRUE(listing.files.empty());
}

}  // namespace
