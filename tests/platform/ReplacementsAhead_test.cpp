// SPDX-License-Identifier: GPL-3.0-or-later
// Replacements written ahead of the walk: nothing of them shows in the target
// before the walk's copy comes to the file, each temporary name is in the
// journal before it is given, the previous copy is kept as in a copy made in
// its turn, and whatever is not used (its source changed, its folder is not
// the one the walk is in, the walk passed it, the run ended) leaves nothing.
#include "platform/ReplacementsAhead.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/PosixFileSystem.h"
#include "platform/TemporaryJournal.h"
#include "platform/TemporaryNames.h"
#include "platform/VersionsFolder.h"
#include "tests/support/TestTree.h"

namespace {

using platform::AheadAnswer;
using platform::CopyMode;
using platform::FsError;
using platform::OpenFolder;
using testing_support::TestTree;

class ReplacementsAheadTest : public ::testing::Test {
 protected:
  ReplacementsAheadTest() {
    tree.Folder("journals");
    for (const char* name : {"a.txt", "b.txt"}) {
      tree.File(std::string("src/") + name, std::string("new ") + name);
      tree.File(std::string("dst/") + name, "previous");
    }
    tree.Folder("other");
    EXPECT_TRUE(fs.OpenFolderPath(tree.Path("src"), *source, error));
    EXPECT_TRUE(fs.OpenFolderPath(tree.Path("dst"), *target, error));
    EXPECT_TRUE(fs.OpenFolderPath(tree.Path("src"), walkSource, error));
    EXPECT_TRUE(fs.OpenFolderPath(tree.Path("dst"), walkTarget, error));
    fs.CopyInThreads(4);
    fs.BeginReplacementsAhead();
  }
  ~ReplacementsAheadTest() override {
    fs.EndReplacementsAhead();
    fs.JournalTemporaryFiles(nullptr);
    fs.KeepVersions(nullptr);
  }

  AheadAnswer Ahead(const std::string& name, std::uint64_t folder = 1) {
    return fs.ReplaceAhead(source, target, name, 5, folder);
  }
  bool Copy(const std::string& name) {
    return fs.CopyEntry(walkSource, name, walkTarget, name, CopyMode::Replace, outcome, error);
  }
  std::vector<std::string> Temporaries(const std::string& folder = "dst") {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tree.Path(folder))) {
      const std::string name = entry.path().filename();
      if (platform::IsPartialCopyName(name)) names.push_back(name);
    }
    return names;
  }

  TestTree tree;
  platform::PosixFileSystem fs;
  // The reading's own handles on the two folders, and the walk's.
  std::shared_ptr<OpenFolder> source = std::make_shared<OpenFolder>();
  std::shared_ptr<OpenFolder> target = std::make_shared<OpenFolder>();
  OpenFolder walkSource;
  OpenFolder walkTarget;
  platform::CopyOutcome outcome;
  FsError error;
};

TEST_F(ReplacementsAheadTest, ShowsOnlyInItsTurnJournalledFirstWithThePreviousCopyKept) {
  platform::TemporaryJournal journal;
  ASSERT_TRUE(journal.Open(tree.Path("journals"), walkTarget, error)) << error.description;
  fs.JournalTemporaryFiles(&journal);
  platform::VersionsFolder versions;
  ASSERT_TRUE(versions.Open(walkTarget, std::time(nullptr)));
  fs.KeepVersions(&versions);
  fs.WalkReaches(0);
  ASSERT_EQ(Ahead("a.txt"), AheadAnswer::Taken);
  ASSERT_EQ(Ahead("b.txt"), AheadAnswer::Taken);
  EXPECT_EQ(fs.PreparedCopiesHeld(), 2u);
  fs.WalkReaches(1);
  // Written, yet nothing in the target has changed.
  EXPECT_EQ(tree.Read("dst/a.txt"), "previous");
  EXPECT_TRUE(Temporaries().empty());

  ASSERT_TRUE(Copy("a.txt")) << error.description;
  EXPECT_EQ(tree.Read("dst/a.txt"), "new a.txt");
  EXPECT_EQ(outcome.bytesCopied, 9);
  fs.KeepVersions(&versions);  // once the previous copy has moved on, beside the walk
  EXPECT_EQ(versions.Kept(), 1);
  EXPECT_EQ(tree.Read("dst/b.txt"), "previous");
  // b.txt's temporary name went into the journal with a.txt's, so that its
  // turn needs no flush of its own.
  const std::string journalFile =
      "journals/" + platform::TemporaryJournal::FileName(walkTarget.Path());
  EXPECT_NE(tree.Read(journalFile).find(".b.txt.qm-partial-"), std::string::npos);
  fs.WalkReaches(1);
  ASSERT_TRUE(Copy("b.txt"));
  EXPECT_EQ(tree.Read("dst/b.txt"), "new b.txt");
  fs.KeepVersions(&versions);
  EXPECT_EQ(versions.Kept(), 2);
  EXPECT_TRUE(Temporaries().empty());
  EXPECT_EQ(fs.PreparedCopiesHeld(), 0u);
}

// Each row leaves the copy to be made in its turn, from the source as it is
// then, and nothing of the one written ahead behind.
TEST_F(ReplacementsAheadTest, WhatIsNotUsedLeavesNothing) {
  struct Case {
    const char* what;
    const char* walkTarget;  // the folder the walk copies into
    const char* source;      // a.txt's content in its turn
  };
  const Case cases[] = {
      {"its source was rewritten after it was written", "dst", "rewritten, longer"},
      {"the walk's target folder is another one", "other", "new a.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tree.File("src/a.txt", "new a.txt");
    tree.File("dst/a.txt", "previous");
    tree.File("other/a.txt", "previous");
    fs.WalkReaches(0);
    ASSERT_EQ(Ahead("a.txt"), AheadAnswer::Taken);
    fs.WalkReaches(1);
    tree.File("src/a.txt", c.source);
    ASSERT_TRUE(fs.OpenFolderPath(tree.Path(c.walkTarget), walkTarget, error));
    ASSERT_TRUE(Copy("a.txt")) << error.description;
    EXPECT_EQ(tree.Read(std::string(c.walkTarget) + "/a.txt"), c.source);
    for (const char* folder : {"dst", "other"}) {
      if (folder != std::string(c.walkTarget)) {
        EXPECT_EQ(tree.Read(folder + std::string("/a.txt")), "previous");
      }
      EXPECT_TRUE(Temporaries(folder).empty());
    }
    EXPECT_EQ(fs.PreparedCopiesHeld(), 0u);
  }
}

TEST_F(ReplacementsAheadTest, NothingIsHeldForAFolderTheWalkIsAtOrHasPassed) {
  fs.WalkReaches(3);
  EXPECT_EQ(Ahead("a.txt", 3), AheadAnswer::Passed);
  EXPECT_EQ(Ahead("a.txt", 2), AheadAnswer::Passed);
  ASSERT_EQ(Ahead("a.txt", 4), AheadAnswer::Taken);
  ASSERT_EQ(Ahead("b.txt", 5), AheadAnswer::Taken);
  // The walk went on past folder 4 without a.txt's turn (its file was left out).
  fs.WalkReaches(5);
  EXPECT_EQ(fs.PreparedCopiesHeld(), 1u);
  fs.EndReplacementsAhead();
  EXPECT_EQ(fs.PreparedCopiesHeld(), 0u);
  EXPECT_EQ(Ahead("b.txt", 9), AheadAnswer::Refused);
  EXPECT_EQ(tree.Read("dst/a.txt"), "previous");
  EXPECT_EQ(tree.Read("dst/b.txt"), "previous");
}

// A reading that waits with as many held as may be is let go at the run's end.
TEST_F(ReplacementsAheadTest, AReadingWaitingForRoomIsLetGoAtTheEnd) {
  std::vector<std::string> names;
  for (int i = 0; i < 64; ++i) {
    names.push_back("f" + std::to_string(i));
    tree.File("src/" + names.back(), "x");
    tree.File("dst/" + names.back(), "previous");
    ASSERT_EQ(Ahead(names.back()), AheadAnswer::Taken);
  }
  std::future<AheadAnswer> waiting = std::async(std::launch::async, [&] { return Ahead("a.txt"); });
  fs.EndReplacementsAhead();
  EXPECT_EQ(waiting.get(), AheadAnswer::Refused);
  EXPECT_EQ(fs.PreparedCopiesHeld(), 0u);
  EXPECT_TRUE(Temporaries().empty());
}

// The reading ahead begins only once the walk first replaces a file, so that a
// run with nothing to replace reads its trees no more than once besides.
TEST_F(ReplacementsAheadTest, TheReadingBeginsAtTheWalksFirstReplacement) {
  std::future<bool> reading =
      std::async(std::launch::async, [&] { return fs.AwaitFirstReplacement(); });
  ASSERT_TRUE(Copy("a.txt")) << error.description;
  EXPECT_TRUE(reading.get());
  fs.EndReplacementsAhead();
  fs.BeginReplacementsAhead();
  reading = std::async(std::launch::async, [&] { return fs.AwaitFirstReplacement(); });
  fs.EndReplacementsAhead();
  EXPECT_FALSE(reading.get());
}

}  // namespace
