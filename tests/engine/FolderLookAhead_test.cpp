// SPDX-License-Identifier: GPL-3.0-or-later
// The folders read on threads ahead of the walk: what one reading holds, how
// readings are handed over, and whole runs over trees with every kind of
// entry, which must report and leave exactly what the same runs do when each
// folder is read in turn.
#include "engine/FolderLookAhead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>
#include <vector>

#include "engine/SourceAhead.h"
#include "platform/TemporaryNames.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/EveryKindTree.h"

namespace engine_tests {
namespace {

using engine::Operation;
constexpr platform::Side kTarget = platform::Side::Target;

std::vector<std::string> FileNames(const platform::FolderListing& listing) {
  std::vector<std::string> names;
  for (const platform::FileEntry& file : listing.files) names.push_back(file.name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FolderLookAhead, AReadingHoldsTheFilesWithTheirStatusAndFollowsNoLink) {
  testing_support::TestTree tree;
  tree.File("t/a.txt", "12345", kOld);
  tree.File("t/sub/b.txt", "b");
  tree.Symlink("t/to-a", "a.txt");
  tree.Symlink("t/to-sub", "sub");
  tree.Symlink("outside", "t");
  platform::PosixFileSystem fs;
  engine::FolderLookAhead lookAhead(fs, true);
  if (std::thread::hardware_concurrency() > 1) {
    EXPECT_TRUE(lookAhead.Running());
  }

  engine::FolderReading root = lookAhead.Take(lookAhead.Ask(nullptr, kTarget, {tree.Path("t")}));
  ASSERT_TRUE(root.opened && root.listed);
  EXPECT_EQ(FileNames(root.listing), std::vector<std::string>{"a.txt"});
  EXPECT_EQ(root.listing.files[0].size, 5);
  EXPECT_EQ(root.listing.files[0].modified.tv_sec, kOld.tv_sec);
  EXPECT_TRUE(S_ISREG(root.listing.files[0].mode));
  ASSERT_EQ(root.listing.folders.size(), 1U);
  EXPECT_EQ(root.listing.folders[0].name, "sub");
  std::vector<std::string> others = root.listing.others;
  std::sort(others.begin(), others.end());
  EXPECT_EQ(others, (std::vector<std::string>{"to-a", "to-sub"}));

  const struct {
    const char* name;
    int error;
  } refused[] = {{"to-sub", ELOOP}, {"missing", ENOENT}, {"a.txt", ENOTDIR}};
  for (const auto& folder : refused) {
    const engine::FolderReading reading =
        lookAhead.Take(lookAhead.Ask(&root.folder, kTarget, {folder.name}));
    EXPECT_FALSE(reading.opened) << folder.name;
    EXPECT_EQ(reading.error.systemError, folder.error) << folder.name;
  }
  const engine::FolderLookAhead::Ticket sub = lookAhead.Ask(&root.folder, kTarget, {"sub"});
  EXPECT_EQ(FileNames(lookAhead.Take(sub).listing), std::vector<std::string>{"b.txt"});
  // A reading asked and never taken is closed before its parent.
  lookAhead.Forget(lookAhead.Ask(&root.folder, kTarget, {"sub"}));
}

// The walk asks for a folder's subfolders at once and for the subfolders of the
// first of them while the others may be read: each ticket must still hand over
// its own folder, whether the thread read it, reads it now or never came to it.
TEST(FolderLookAhead, EachTicketOfNestedBatchesHandsOverItsOwnFolder) {
  testing_support::TestTree tree;
  const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f"};
  for (const std::string& name : names) {
    tree.File("t/" + name + "/" + name + ".txt", name);
    tree.File("t/a/" + name + "/in-a-" + name + ".txt", name);
  }
  platform::PosixFileSystem fs;
  engine::FolderLookAhead lookAhead(fs, true);
  engine::FolderReading root = lookAhead.Take(lookAhead.Ask(nullptr, kTarget, {tree.Path("t")}));
  ASSERT_TRUE(root.opened);
  const engine::FolderLookAhead::Ticket outer = lookAhead.Ask(&root.folder, kTarget, names);
  engine::FolderReading a = lookAhead.Take(outer);
  ASSERT_TRUE(a.opened);
  EXPECT_EQ(FileNames(a.listing), std::vector<std::string>{"a.txt"});
  {
    const engine::FolderLookAhead::Ticket inner = lookAhead.Ask(&a.folder, kTarget, names);
    for (std::size_t i = 0; i < names.size(); i += 2) {
      EXPECT_EQ(FileNames(lookAhead.Take(inner + i).listing),
                std::vector<std::string>{"in-a-" + names[i] + ".txt"});
    }
    lookAhead.Drop(inner + 1);
    lookAhead.Forget(inner);  // the rest of it, before a goes
  }
  for (std::size_t i = 1; i < names.size() - 1; ++i) {
    EXPECT_EQ(FileNames(lookAhead.Take(outer + i).listing),
              std::vector<std::string>{names[i] + ".txt"});
  }
  lookAhead.Forget(outer);
  // A batch taken whole or forgotten is gone: its tickets hand over nothing.
  EXPECT_FALSE(lookAhead.Take(outer + names.size() - 1).opened);
}

// Several threads read one batch: each ticket of a batch much larger than the
// threads and the readings held must still hand over its own folder, on
// either side, a source folder reached through a link included.
TEST(FolderLookAhead, ManyFoldersOfBothSidesEachHandOverTheirOwn) {
  testing_support::TestTree tree;
  std::vector<std::string> names;
  for (int i = 0; i < 150; ++i) {
    names.push_back("f" + std::to_string(i));
    tree.File("s/" + names.back() + "/s" + std::to_string(i) + ".txt", "s");
    tree.File("t/" + names.back() + "/t" + std::to_string(i) + ".txt", "t");
  }
  tree.File("elsewhere/linked.txt", "l");
  tree.Symlink("s/link", "../elsewhere");
  names.push_back("link");
  platform::PosixFileSystem fs;
  engine::FolderLookAhead lookAhead(fs, true);
  engine::FolderReading source = engine::ReadSourceFolder(fs, nullptr, tree.Path("s"));
  engine::FolderReading target = engine::ReadTargetFolder(fs, nullptr, tree.Path("t"));
  ASSERT_TRUE(source.listed && target.listed);
  const auto sources = lookAhead.Ask(&source.folder, platform::Side::Source, names);
  const auto targets = lookAhead.Ask(&target.folder, kTarget, names);
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    const std::string number = std::to_string(i);
    EXPECT_EQ(FileNames(lookAhead.Take(sources + i).listing),
              std::vector<std::string>{"s" + number + ".txt"});
    EXPECT_EQ(FileNames(lookAhead.Take(targets + i).listing),
              std::vector<std::string>{"t" + number + ".txt"});
  }
  EXPECT_EQ(FileNames(lookAhead.Take(sources + names.size() - 1).listing),
            std::vector<std::string>{"linked.txt"});
  EXPECT_FALSE(lookAhead.Take(targets + names.size() - 1).opened);
  lookAhead.Forget(targets);
}

// A source folder read ahead and left waiting, as it is while the walk copies
// a large file or a question is open, is not taken: its files are read again
// in their turn. (On a busy machine the thread may not have come to it before
// the wait; it is then read at the take, which is as fresh as in turn.)
TEST(SourceAhead, AReadingLeftWaitingIsReadAgainInTurn) {
  testing_support::TestTree tree;
  tree.File("s/sub/a.txt", "a");
  platform::PosixFileSystem fs;
  engine::FolderLookAhead lookAhead(fs, true);
  if (!lookAhead.Running()) GTEST_SKIP() << "one processor: nothing is read ahead";
  engine::SourceAhead ahead(lookAhead);
  engine::FolderState parent;
  platform::FsError error;
  ASSERT_TRUE(fs.OpenFolderPath(tree.Path("s"), parent.source, error));
  ahead.AskSubfolders(parent, {"sub"});
  engine::FolderState child;
  child.parent = &parent;
  child.name = "sub";
  ahead.Claim(child);
  ASSERT_TRUE(child.sourceAhead.has_value());
  const auto waitEnds = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  std::this_thread::sleep_until(waitEnds);
  const std::optional<engine::FolderReading> taken = ahead.Take(child);
  EXPECT_TRUE(!taken || taken->readAt >= waitEnds);
  EXPECT_FALSE(child.sourceAhead.has_value());
  ahead.ForgetSubfolders(parent);
}

// A file added to a folder the threads had read while the walk waited in the
// pause after the first copy is backed up all the same: the folder is read
// again in its turn. (A reading that ends after the file is added sees it
// anyway; one made before is more than the wait old at its take.)
class ReadAheadPauseTest : public EngineTest {};

TEST_F(ReadAheadPauseTest, AFileAddedDuringThePauseIsCopied) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one processor: nothing read ahead";
  tree.File("src/a/first.txt", "1");
  tree.File("src/b/second.txt", "2");
  tree.File("src/c/third.txt", "3");
  setup.includedFolders = {"a", "b", "c"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  setup.pauseAfterFirstCopy = setup::CheckBox::Ticked;
  prompts.WhenAsked([&](const testing_support::AskedPrompt&) {
    tree.File("src/c/late.txt", "late");
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  });
  prompts.Ok();
  run.intOperation = Operation::BackupModifiedFiles;
  engine::OperationContext ctx{setup, choices, run, report, posix, prompts, events, clock, texts};
  ASSERT_EQ(engine::RunOperation(ctx, host, hooks), engine::RunOutcome::Ran);
  EXPECT_EQ(report.pauses, 1);
  EXPECT_EQ(tree.Read("tgt/c/late.txt"), "late");
  EXPECT_NE(report.Text().find("Number of files copied: 4"), std::string::npos) << report.Text();
}

// Every entry below a folder, links not followed: kind, size and content.
std::vector<std::string> Snapshot(const std::string& root) {
  namespace fs = std::filesystem;
  std::vector<std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    std::string line = entry.path().string().substr(root.size());
    // A run folder of kept versions is named by the second its run started.
    static const std::regex kRunFolder("^/\\.quillmere-versions/[^/]+");
    line = std::regex_replace(line, kRunFolder, "/.quillmere-versions/<run>");
    if (entry.is_symlink()) {
      line += " -> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      line += " " + std::to_string(entry.file_size());
    } else {
      line += "/";
    }
    entries.push_back(line);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

class LookAheadRunTest : public EngineTest, public ::testing::WithParamInterface<Operation> {
 protected:
  // The report and the target a run leaves, its folders read in turn (through
  // the fault seam, which reads nothing beside the walk) or beside the walk.
  std::pair<std::string, std::vector<std::string>> RunOnce(const std::string& root, bool beside) {
    MakeTarget(tree, root);
    target = tree.Path(root) + "/";
    RecordTemporaryFile("deep/", kLeftover);
    setup.targetFolder = target;
    report.SetReportText("");
    prompts.Clear();
    // "Do you want to stop the operation?" where file-not-folder cannot be made.
    if (engine::IsBackup(GetParam())) prompts.No();
    run = engine::RunState{};
    run.intOperation = GetParam();
    platform::FileSystem& files = beside ? static_cast<platform::FileSystem&>(posix) : fs;
    engine::OperationContext ctx{setup, choices, run, report, files, prompts, events, clock, texts};
    EXPECT_EQ(engine::RunOperation(ctx, host, hooks), engine::RunOutcome::Ran);
    std::string text = report.Text();
    for (auto at = text.find(target); at != std::string::npos; at = text.find(target, at))
      text.replace(at, target.size(), "<target>/");
    EXPECT_TRUE(prompts.AllAnswersUsed());
    return {text, Snapshot(tree.Path(root))};
  }
};

TEST_P(LookAheadRunTest, ReadingBesideTheWalkReportsAndCopiesExactlyAsReadingInTurn) {
  ASSERT_TRUE(platform::IsPartialCopyName(kLeftover));
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one processor: no thread beside";
  MakeSource(tree);
  setup.includedFolders = {"deep", "empty", "file-not-folder", "linked-folder"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  const auto inTurn = RunOnce("in-turn", false);
  const auto beside = RunOnce("beside", true);
  EXPECT_EQ(beside.first, inTurn.first);
  EXPECT_EQ(beside.second, inTurn.second);
  // The runs did what the kinds of entry ask for.
  const std::string& said = inTurn.first;
  if (engine::IsBackup(GetParam())) {
    EXPECT_NE(said.find("symbolic link"), std::string::npos) << said;
    EXPECT_NE(said.find("Removed an unfinished copy"), std::string::npos) << said;
    EXPECT_EQ(tree.Read("beside/deep/one/two/three/new.txt"), "deep and new");
    EXPECT_EQ(tree.Read("beside/changed.txt"), "new content");
  }
  EXPECT_FALSE(std::filesystem::exists(tree.Path("elsewhere")));
}

INSTANTIATE_TEST_SUITE_P(EveryOperationThatLooksAtTheTarget, LookAheadRunTest,
                         ::testing::Values(Operation::CheckBackupState,
                                           Operation::BackupModifiedFiles,
                                           Operation::BackupAllFiles),
                         [](const ::testing::TestParamInfo<Operation>& operation) {
                           return std::to_string(static_cast<int>(operation.param));
                         });

}  // namespace
}  // namespace engine_tests
