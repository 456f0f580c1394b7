// SPDX-License-Identifier: GPL-3.0-or-later
// File routines on real files: sizes, existence, attributes and write stamps.
#include "engine/FileAttributes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/PosixFileSystem.h"
#include "tests/support/FixedClock.h"
#include "tests/support/TestTree.h"

namespace {

using testing_support::TestTree;
using testing_support::UtcTime;

struct FileAttributesTest : ::testing::Test {
  TestTree tree;
  platform::PosixFileSystem fs;
};

TEST_F(FileAttributesTest, SizesAreTrueSixtyFourBitCounts) {
  const std::int64_t fiveGb = 5LL * 1024 * 1024 * 1024;
  tree.SparseFile("big.bin", fiveGb);
  tree.SparseFile("three.bin", 3000000000LL);
  tree.File("small.txt", "12345");
  tree.Folder("folder");
  const auto size = [&](const char* name) {
    platform::FileStatus status;
    platform::FsError error;
    return fs.Stat(tree.Path(name), status, error) ? status.size : -1;
  };
  EXPECT_EQ(size("big.bin"), fiveGb);
  EXPECT_EQ(size("three.bin"), 3000000000LL);
  EXPECT_EQ(size("small.txt"), 5);
  EXPECT_LT(size("missing"), 0);
}

TEST_F(FileAttributesTest, FileExistsOnlyForFiles) {
  tree.File("f.txt", "x");
  tree.Folder("d");
  tree.Symlink("link", "f.txt");
  tree.Symlink("broken", "nowhere");
  tree.Fifo("pipe");
  const std::pair<std::string, bool> cases[] = {
      {tree.Path("f.txt"), true},
      {tree.Path("link"), true},
      {tree.Path("d"), false},
      {tree.Path("broken"), false},
      {tree.Path("pipe"), false},
      {"", false},
      {tree.Path(std::string(300, 'n')), false},
  };
  for (const auto& [path, exists] : cases) EXPECT_EQ(engine::FileExists(fs, path), exists) << path;
}

TEST_F(FileAttributesTest, UtcStampKeepsSecondsAndMinuteOfMonthIsRounded) {
  const struct {
    timespec time;
    const char* stamp;
    int minuteOfMonth;
  } cases[] = {
      {UtcTime(2023, 5, 15, 10, 0, 30), "2023-05-15 10:00:30", 14 * 1440 + 600},
      {UtcTime(2023, 5, 15, 10, 0, 31), "2023-05-15 10:00:31", 14 * 1440 + 601},
      {UtcTime(2023, 4, 29, 23, 59, 45), "2023-04-29 23:59:45", 29 * 1440},
      {UtcTime(2023, 4, 30, 23, 59, 45), "2023-04-30 23:59:45", 29 * 1440 + 1439},
  };
  for (const auto& c : cases) {
    int minute = -1;
    EXPECT_EQ(engine::WriteStampFromTime(c.time, minute), c.stamp);
    EXPECT_EQ(minute, c.minuteOfMonth) << c.stamp;
  }
}

TEST_F(FileAttributesTest, LocalStampInZonesEastAndWest) {
  const struct {
    timespec time;
    long secondsWest;
    const char* stamp;
  } cases[] = {
      {UtcTime(2023, 12, 31, 23, 30, 0), -3600, "2024-01-01 00:30"},
      {UtcTime(2023, 3, 1, 2, 0, 0), 18000, "2023-02-28 21:00"},
      {UtcTime(2024, 3, 1, 2, 0, 0), 18000, "2024-02-29 21:00"},
      {UtcTime(2023, 6, 1, 8, 0, 31), 0, "2023-06-01 08:01"},
  };
  for (const auto& c : cases) {
    int minute = -1;
    EXPECT_EQ(engine::LocalWriteStampFromTime(c.time, c.secondsWest, minute), c.stamp);
  }
  int minute = -1;
  engine::LocalWriteStampFromTime(UtcTime(2023, 12, 31, 23, 30, 0), -3600, minute);
  EXPECT_EQ(minute, 30);  // 1 January 00:30
}

}  // namespace
