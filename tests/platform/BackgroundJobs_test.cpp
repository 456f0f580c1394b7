// SPDX-License-Identifier: GPL-3.0-or-later
// What copies leave to be done beside the walk: done in order, all of it done
// once settled, and a replaced copy let go of, so that a long run holds no
// descriptor per file it replaced.
#include "platform/BackgroundJobs.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/PosixFileSystem.h"
#include "platform/VersionsFolder.h"
#include "tests/support/TestTree.h"

namespace {

using testing_support::TestTree;

std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}

TEST(BackgroundJobs, RunInOrderAndAreAllDoneOnceSettled) {
  platform::BackgroundJobs jobs;
  std::vector<int> done;
  for (int i = 0; i < 100; ++i) jobs.Run([&done, i] { done.push_back(i); });
  jobs.Settle();
  ASSERT_EQ(done.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(done[i], i);
}

// Every previous copy replaced is let go of (versions off) or moved into the
// versions folder (versions kept) by the time the run settles.
TEST(BackgroundJobs, ReplacedCopiesAreLetGoOrKeptOnceSettled) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "versions kept" : "versions off");
    TestTree tree;
    platform::PosixFileSystem fs;
    platform::OpenFolder source;
    platform::OpenFolder target;
    platform::FsError error;
    ASSERT_TRUE(fs.OpenFolderPath(tree.Folder("src"), source, error));
    ASSERT_TRUE(fs.OpenFolderPath(tree.Folder("dst"), target, error));
    platform::VersionsFolder versions;
    ASSERT_TRUE(versions.Open(target, std::time(nullptr)));
    fs.KeepVersions(keep ? &versions : nullptr);
    const std::size_t before = OpenDescriptors();
    for (int i = 0; i < 20; ++i) {
      const std::string name = "f" + std::to_string(i);
      tree.File("src/" + name, "new");
      tree.File("dst/" + name, "previous");
      platform::CopyOutcome outcome;
      ASSERT_TRUE(
          fs.CopyEntry(source, name, target, name, platform::CopyMode::Replace, outcome, error))
          << error.description;
    }
    fs.KeepVersions(nullptr);
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(versions.Kept(), keep ? 20 : 0);
    for (const auto& entry : std::filesystem::directory_iterator(tree.Path("dst"))) {
      if (entry.is_regular_file()) {
        EXPECT_EQ(tree.Read("dst/" + entry.path().filename().string()), "new");
      }
    }
  }
}

}  // namespace
