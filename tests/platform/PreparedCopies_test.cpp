// SPDX-License-Identifier: GPL-3.0-or-later
// Copies made ahead by the copying threads: none gets its name before its
// turn, no replacement is renamed over its previous copy before it is flushed,
// every temporary name is in the journal before its file is made, a failed
// flush is that copy's failure and keeps the previous copy, and what is not
// taken leaves nothing behind.
#include "platform/PreparedCopies.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/PosixFileSystem.h"
#include "platform/TemporaryJournal.h"
#include "platform/TemporaryNames.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TestTree.h"

namespace {

using platform::CopyFailure;
using platform::CopyMode;
using platform::CopyOutcome;
using platform::FsError;
using platform::OpenFolder;
using testing_support::TestTree;

class PreparedCopiesTest : public ::testing::Test {
 protected:
  PreparedCopiesTest() {
    tree.Folder("journals");
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
      tree.File(std::string("src/") + name, std::string("new ") + name);
      tree.File(std::string("dst/") + name, "previous");
    }
    EXPECT_TRUE(faulty.OpenFolderPath(tree.Path("src"), source, error));
    EXPECT_TRUE(faulty.OpenFolderPath(tree.Path("dst"), target, error));
    faulty.OnCopySteps([this](const std::string& path, std::string_view step) {
      steps.emplace_back(path.substr(path.rfind('/') + 1), step);
    });
  }

  bool Copy(const std::string& name) {
    return faulty.CopyEntry(source, name, target, name, CopyMode::Replace, outcome, error);
  }

  // The program's temporary files in dst.
  std::vector<std::string> Temporaries() {
    platform::FolderListing listing;
    FsError ignored;
    EXPECT_TRUE(
        posix.ListFolder(tree.Path("dst"), platform::ListDetail::Entries, listing, ignored));
    std::vector<std::string> names;
    for (const auto& file : listing.files)
      if (platform::IsPartialCopyName(file.name)) names.push_back(file.name);
    return names;
  }

  TestTree tree;
  platform::PosixFileSystem posix;
  platform::FaultyFileSystem faulty{posix};
  OpenFolder source;
  OpenFolder target;
  CopyOutcome outcome;
  FsError error;
  std::vector<std::pair<std::string, std::string>> steps;
};

std::vector<platform::AheadEntry> Replacing(const std::vector<std::string>& names) {
  std::vector<platform::AheadEntry> entries;
  for (const std::string& name : names) entries.push_back({name, CopyMode::Replace});
  return entries;
}

TEST_F(PreparedCopiesTest, EachIsFlushedBeforeItsRenameAndRenamedInItsTurn) {
  for (const std::size_t threads : {1u, 8u}) {
    SCOPED_TRACE(threads);
    steps.clear();
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
      tree.File(std::string("dst/") + name, "previous");
    faulty.CopyInThreads(threads);
    platform::TemporaryJournal journal;
    ASSERT_TRUE(journal.Open(tree.Path("journals"), target, error)) << error.description;
    faulty.JournalTemporaryFiles(&journal);
    faulty.PrepareCopies(source, target, platform::AheadInto::TheirFolder,
                         Replacing({"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(faulty.PreparedCopiesHeld(), 3u);

    // A kill at any moment leaves the previous copies, and only temporary
    // files that the next run knows for its own: the journal is on the disk
    // before the threads make them.
    platform::TemporaryJournal next;
    ASSERT_TRUE(next.Open(tree.Path("journals"), target, error));
    ASSERT_TRUE(Copy("a.txt")) << error.description;
    EXPECT_EQ(tree.Read("dst/a.txt"), "new a.txt");
    EXPECT_EQ(outcome.bytesCopied, 9);
    for (const std::string& name : Temporaries()) EXPECT_TRUE(next.RecordedEarlier(target, name));
    EXPECT_EQ(tree.Read("dst/b.txt"), "previous");
    ASSERT_TRUE(Copy("b.txt"));
    ASSERT_TRUE(Copy("c.txt"));
    EXPECT_EQ(tree.Read("dst/c.txt"), "new c.txt");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"a.txt", "flush"}, {"a.txt", "place"}, {"b.txt", "flush"},
        {"b.txt", "place"}, {"c.txt", "flush"}, {"c.txt", "place"}};
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(Temporaries().empty());
    EXPECT_EQ(faulty.PreparedCopiesHeld(), 0u);
    faulty.JournalTemporaryFiles(nullptr);
  }
}

// A new file made ahead is unnamed until its turn, so nothing of it shows in
// the target before; where the file system cannot make unnamed files it has
// a temporary name, recorded first. Either way it never replaces a file that
// took its name meanwhile.
TEST_F(PreparedCopiesTest, ANewFileHasNoNameBeforeItsTurnAndReplacesNothing) {
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed" : "temporary name");
    if (!unnamed) faulty.RefuseUnnamedFiles();
    tree.File("src/new.txt", "new file");
    tree.File("src/taken.txt", "ours");
    std::filesystem::remove(tree.Path("dst/new.txt"));
    std::filesystem::remove(tree.Path("dst/taken.txt"));
    platform::TemporaryJournal journal;
    ASSERT_TRUE(journal.Open(tree.Path("journals"), target, error));
    faulty.JournalTemporaryFiles(&journal);
    faulty.PrepareCopies(source, target, platform::AheadInto::TheirFolder,
                         {{"new.txt", CopyMode::NewFile}, {"taken.txt", CopyMode::NewFile}});
    platform::TemporaryJournal next;
    ASSERT_TRUE(next.Open(tree.Path("journals"), target, error));
    EXPECT_FALSE(std::filesystem::exists(tree.Path("dst/new.txt")));
    tree.File("dst/taken.txt", "another program's");
    ASSERT_TRUE(
        faulty.CopyEntry(source, "new.txt", target, "new.txt", CopyMode::NewFile, outcome, error));
    EXPECT_EQ(tree.Read("dst/new.txt"), "new file");
    for (const std::string& name : Temporaries()) EXPECT_TRUE(next.RecordedEarlier(target, name));
    EXPECT_FALSE(faulty.CopyEntry(source, "taken.txt", target, "taken.txt", CopyMode::NewFile,
                                  outcome, error));
    EXPECT_EQ(error.systemError, EEXIST);
    EXPECT_EQ(tree.Read("dst/taken.txt"), "another program's");
    EXPECT_TRUE(Temporaries().empty());
    faulty.JournalTemporaryFiles(nullptr);
  }
}

// Prepared ahead or copied on its own, a replacement whose flush fails is not
// renamed: the copy fails on the target's side with the flush's error.
TEST_F(PreparedCopiesTest, AFailedFlushIsTheCopysFailureAndKeepsThePreviousCopy) {
  for (const bool prepared : {true, false}) {
    SCOPED_TRACE(prepared ? "prepared" : "on its own");
    faulty.Fail(platform::FsOperation::FlushCopy, EIO, tree.Path("src/b.txt"));
    if (prepared)
      faulty.PrepareCopies(source, target, platform::AheadInto::TheirFolder,
                           Replacing({"a.txt", "b.txt"}));
    ASSERT_TRUE(Copy("a.txt"));
    EXPECT_FALSE(Copy("b.txt"));
    EXPECT_EQ(outcome.failure, CopyFailure::Target);
    EXPECT_EQ(error.systemError, EIO);
    EXPECT_EQ(tree.Read("dst/a.txt"), "new a.txt");
    EXPECT_EQ(tree.Read("dst/b.txt"), "previous");
    EXPECT_TRUE(Temporaries().empty());
    tree.File("dst/a.txt", "previous");
  }
}

TEST_F(PreparedCopiesTest, ASourceChangedSincePreparedIsCopiedAgainAndTheRestIsDiscarded) {
  faulty.CopyInThreads(8);
  faulty.PrepareCopies(source, target, platform::AheadInto::TheirFolder,
                       Replacing({"a.txt", "b.txt", "c.txt"}));
  tree.File("src/a.txt", "rewritten since");
  ASSERT_TRUE(Copy("a.txt"));
  EXPECT_EQ(tree.Read("dst/a.txt"), "rewritten since");
  EXPECT_EQ(outcome.bytesCopied, 15);
  faulty.DiscardPreparedCopies();
  EXPECT_EQ(tree.Read("dst/b.txt"), "previous");
  EXPECT_TRUE(Temporaries().empty());
  // Nothing is held any more: the next copy is made, and flushed, on its own.
  steps.clear();
  ASSERT_TRUE(Copy("b.txt"));
  EXPECT_EQ(steps, (std::vector<std::pair<std::string, std::string>>{{"b.txt", "flush"},
                                                                     {"b.txt", "place"}}));
}

// A copy that failed ahead of its turn is made again in its turn, and before
// that every copy prepared after it goes: the full disk that the copy meets
// again holds nothing that one copy at a time would not have written.
TEST_F(PreparedCopiesTest, ACopyThatFailedAheadIsMadeAgainInItsTurnWithTheRestGoneFirst) {
  faulty.CopyInThreads(8);
  faulty.FailCopy(tree.Path("src/a.txt"), ENOSPC);
  faulty.PrepareCopies(source, target, platform::AheadInto::TheirFolder,
                       Replacing({"a.txt", "b.txt", "c.txt"}));
  EXPECT_FALSE(Copy("a.txt"));
  EXPECT_EQ(error.systemError, ENOSPC);
  EXPECT_EQ(outcome.failure, CopyFailure::Target);
  EXPECT_EQ(faulty.PreparedCopiesHeld(), 0u);
  EXPECT_TRUE(Temporaries().empty());
  for (const char* name : {"a.txt", "b.txt", "c.txt"})
    EXPECT_EQ(tree.Read(std::string("dst/") + name), "previous");
}

// A copy for a target folder not made yet is an unnamed file in another
// folder until its turn, then linked into its own folder; one that cannot be
// written so (a replacement) is left to its turn, and one whose folder lies on
// another file system is made again in its turn. What is not taken leaves
// nothing anywhere.
TEST_F(PreparedCopiesTest, ACopyForAFolderNotMadeYetIsLinkedIntoItAtItsTurn) {
  const std::vector<platform::AheadEntry> entries = {
      {"a.txt", CopyMode::NewFile}, {"b.txt", CopyMode::NewFile}, {"c.txt", CopyMode::Replace}};
  faulty.CopyInThreads(8);
  faulty.PrepareCopies(source, target, platform::AheadInto::Elsewhere, entries);
  EXPECT_EQ(faulty.PreparedCopiesHeld(), 2u);
  tree.Folder("dst/new");
  OpenFolder made;
  ASSERT_TRUE(faulty.OpenFolderPath(tree.Path("dst/new"), made, error));
  ASSERT_TRUE(faulty.CopyEntry(source, "a.txt", made, "a.txt", CopyMode::NewFile, outcome, error))
      << error.description;
  EXPECT_EQ(faulty.PlacedAhead(), 1);
  EXPECT_EQ(tree.Read("dst/new/a.txt"), "new a.txt");
  EXPECT_EQ(tree.Read("dst/a.txt"), "previous");
  faulty.DiscardPreparedCopiesOf(source);
  EXPECT_EQ(faulty.PreparedCopiesHeld(), 0u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.Path("dst/new")), {}), 1);
  EXPECT_TRUE(Temporaries().empty());

  // Written on another file system than the folder it is meant for.
  const std::filesystem::path shm = "/dev/shm";
  struct stat here {};
  struct stat there {};
  if (stat(tree.Path().c_str(), &here) != 0 || stat(shm.c_str(), &there) != 0 ||
      here.st_dev == there.st_dev) {
    GTEST_SKIP() << "no second file system at " << shm;
  }
  std::string pattern = (shm / "qm-prepared-XXXXXX").string();
  // A machine may keep /dev/shm for its owner alone, or have none mounted there.
  if (mkdtemp(pattern.data()) == nullptr)
    GTEST_SKIP() << "no folder can be made in " << shm << ": " << std::strerror(errno);
  {
    OpenFolder other;
    ASSERT_TRUE(faulty.OpenFolderPath(pattern, other, error));
    faulty.PrepareCopies(source, other, platform::AheadInto::Elsewhere, entries);
    ASSERT_TRUE(
        faulty.CopyEntry(source, "b.txt", made, "b.txt", CopyMode::NewFile, outcome, error));
    EXPECT_EQ(tree.Read("dst/new/b.txt"), "new b.txt");
    EXPECT_EQ(faulty.PreparedCopiesHeld(), 0u);
  }
  EXPECT_TRUE(std::filesystem::is_empty(pattern));
  std::filesystem::remove(pattern);
}

}  // namespace
