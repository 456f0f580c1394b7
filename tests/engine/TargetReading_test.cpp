// SPDX-License-Identifier: GPL-3.0-or-later
// The target folders read on a thread beside the walk: what one reading holds,
// and whole runs over a target with every kind of entry, which must report and
// leave exactly what the same runs do when each folder is read in turn.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <regex>
#include <thread>
#include <vector>

#include "engine/TargetLookAhead.h"
#include "platform/TemporaryNames.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/EveryKindTree.h"

namespace engine_tests {
namespace {

using engine::Operation;

std::vector<std::string> FileNames(const platform::FolderListing& listing) {
  std::vector<std::string> names;
  for (const platform::FileEntry& file : listing.files) names.push_back(file.name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TargetLookAhead, AReadingHoldsTheFilesWithTheirStatusAndFollowsNoLink) {
  testing_support::TestTree tree;
  tree.File("t/a.txt", "12345", kOld);
  tree.File("t/sub/b.txt", "b");
  tree.Symlink("t/to-a", "a.txt");
  tree.Symlink("t/to-sub", "sub");
  tree.Symlink("outside", "t");
  platform::PosixFileSystem fs;
  engine::TargetLookAhead lookAhead(fs, true);
  if (std::thread::hardware_concurrency() > 1) {
    EXPECT_TRUE(lookAhead.Running());
  }

  engine::TargetReading root = lookAhead.Take(lookAhead.Ask(nullptr, {tree.Path("t")}));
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
    const engine::TargetReading reading =
        lookAhead.Take(lookAhead.Ask(&root.folder, {folder.name}));
    EXPECT_FALSE(reading.opened) << folder.name;
    EXPECT_EQ(reading.error.systemError, folder.error) << folder.name;
  }
  const engine::TargetLookAhead::Ticket sub = lookAhead.Ask(&root.folder, {"sub"});
  EXPECT_EQ(FileNames(lookAhead.Take(sub).listing), std::vector<std::string>{"b.txt"});
  // A reading asked and never taken is closed before its parent.
  lookAhead.Forget(lookAhead.Ask(&root.folder, {"sub"}));
}

// The walk asks for a folder's subfolders at once and for the subfolders of the
// first of them while the others may be read: each ticket must still hand over
// its own folder, whether the thread read it, reads it now or never came to it.
TEST(TargetLookAhead, EachTicketOfNestedBatchesHandsOverItsOwnFolder) {
  testing_support::TestTree tree;
  const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f"};
  for (const std::string& name : names) {
    tree.File("t/" + name + "/" + name + ".txt", name);
    tree.File("t/a/" + name + "/in-a-" + name + ".txt", name);
  }
  platform::PosixFileSystem fs;
  engine::TargetLookAhead lookAhead(fs, true);
  engine::TargetReading root = lookAhead.Take(lookAhead.Ask(nullptr, {tree.Path("t")}));
  ASSERT_TRUE(root.opened);
  const engine::TargetLookAhead::Ticket outer = lookAhead.Ask(&root.folder, names);
  engine::TargetReading a = lookAhead.Take(outer);
  ASSERT_TRUE(a.opened);
  EXPECT_EQ(FileNames(a.listing), std::vector<std::string>{"a.txt"});
  {
    const engine::TargetLookAhead::Ticket inner = lookAhead.Ask(&a.folder, names);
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

class TargetReadingRunTest : public EngineTest, public ::testing::WithParamInterface<Operation> {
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

TEST_P(TargetReadingRunTest, ReadingBesideTheWalkReportsAndCopiesExactlyAsReadingInTurn) {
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

INSTANTIATE_TEST_SUITE_P(EveryOperationThatLooksAtTheTarget, TargetReadingRunTest,
                         ::testing::Values(Operation::CheckBackupState,
                                           Operation::BackupModifiedFiles,
                                           Operation::BackupAllFiles),
                         [](const ::testing::TestParamInfo<Operation>& operation) {
                           return std::to_string(static_cast<int>(operation.param));
                         });

}  // namespace
}  // namespace engine_tests
