// SPDX-License-Identifier: GPL-3.0-or-later
// Replacements copied ahead and flushed together: none is renamed over its
// previous copy before it is flushed, a failed flush is that copy's failure and
// keeps the previous copy, and what is not taken leaves nothing behind.
#include "platform/ReplacementBatch.h"

#include <gtest/gtest.h>

#include <cerrno>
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

class ReplacementBatchTest : public ::testing::Test {
 protected:
  ReplacementBatchTest() {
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

TEST_F(ReplacementBatchTest, AllAreFlushedBeforeTheFirstRenameAndEachIsRenamedInItsTurn) {
  platform::TemporaryJournal journal;
  ASSERT_TRUE(journal.Open(tree.Path("journals"), target, error)) << error.description;
  faulty.JournalTemporaryFiles(&journal);
  faulty.PrepareReplacements(source, target, {"a.txt", "b.txt", "c.txt"});

  // A kill now leaves the previous copies and temporary files that the next
  // run knows for its own.
  for (const char* name : {"a.txt", "b.txt", "c.txt"})
    EXPECT_EQ(tree.Read(std::string("dst/") + name), "previous");
  const std::vector<std::string> made = Temporaries();
  ASSERT_EQ(made.size(), 3u);
  {
    platform::TemporaryJournal next;
    ASSERT_TRUE(next.Open(tree.Path("journals"), target, error));
    for (const std::string& name : made) EXPECT_TRUE(next.RecordedEarlier(target, name)) << name;
  }

  ASSERT_TRUE(Copy("a.txt")) << error.description;
  EXPECT_EQ(tree.Read("dst/a.txt"), "new a.txt");
  EXPECT_EQ(outcome.bytesCopied, 9);
  EXPECT_EQ(tree.Read("dst/b.txt"), "previous");
  ASSERT_TRUE(Copy("b.txt"));
  ASSERT_TRUE(Copy("c.txt"));
  EXPECT_EQ(tree.Read("dst/c.txt"), "new c.txt");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"a.txt", "flush"}, {"b.txt", "flush"}, {"c.txt", "flush"},
      {"a.txt", "place"}, {"b.txt", "place"}, {"c.txt", "place"}};
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(Temporaries().empty());
  faulty.JournalTemporaryFiles(nullptr);
}

// Prepared ahead or copied on its own, a replacement whose flush fails is not
// renamed: the copy fails on the target's side with the flush's error.
TEST_F(ReplacementBatchTest, AFailedFlushIsTheCopysFailureAndKeepsThePreviousCopy) {
  for (const bool prepared : {true, false}) {
    SCOPED_TRACE(prepared ? "prepared" : "on its own");
    faulty.Fail(platform::FsOperation::FlushCopy, EIO, tree.Path("src/b.txt"));
    if (prepared) faulty.PrepareReplacements(source, target, {"a.txt", "b.txt"});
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

TEST_F(ReplacementBatchTest, ASourceChangedSincePreparedIsCopiedAgainAndTheRestIsDiscarded) {
  faulty.PrepareReplacements(source, target, {"a.txt", "b.txt", "c.txt"});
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

}  // namespace
