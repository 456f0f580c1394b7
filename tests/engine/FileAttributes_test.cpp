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
  EXPECT_EQ(engine::GetFileSize(fs, tree.Path("big.bin")), fiveGb);
  EXPECT_EQ(engine::GetFileSize(fs, tree.Path("three.bin")), 3000000000LL);
  EXPECT_EQ(engine::GetFileSize(fs, tree.Path("small.txt")), 5);
  EXPECT_LT(engine::GetFileSize(fs, tree.Path("missing")), 0);
  EXPECT_LT(engine::GetFileSize(fs, tree.Path("folder")), 0);
  EXPECT_LT(engine::GetFileSize(fs, ""), 0);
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

TEST_F(FileAttributesTest, ReadOnlyIsTheOwnersWriteBit) {
  tree.File(".hidden", "x");
  tree.SetMode(".hidden", 0444);
  tree.File("plain", "x");
  EXPECT_TRUE(engine::IsReadOnly(fs, tree.Path(".hidden")));
  EXPECT_FALSE(engine::IsReadOnly(fs, tree.Path("plain")));
  EXPECT_TRUE(engine::ClearReadOnly(fs, tree.Path("plain")));
  engine::ClearReadOnlyAndHidden(fs, tree.Path(".hidden"));
  struct stat st {};
  ASSERT_EQ(stat(tree.Path(".hidden").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);  // only the owner's write bit was added
  engine::SetSystemAttribute(fs, tree.Path("plain"));
  EXPECT_FALSE(engine::HasSystemAttribute(fs, tree.Path("plain")));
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

TEST_F(FileAttributesTest, StampsOfFilesAndTheirErrors) {
  tree.File("f.txt", "x", UtcTime(2022, 7, 8, 9, 10, 11, 999999999));
  tree.Folder("d");
  int error = 5, minute = -1;
  EXPECT_EQ(engine::GetFileWriteStamp(fs, tree.Path("f.txt"), error, minute),
            "2022-07-08 09:10:11");
  EXPECT_EQ(error, 0);
  EXPECT_EQ(minute, 7 * 1440 + 9 * 60 + 10);
  testing_support::FixedClock zone;
  zone.secondsWest = -3600;
  EXPECT_EQ(engine::GetLocalFileWriteStamp(fs, zone, tree.Path("f.txt"), error, minute),
            "2022-07-08 10:10");
  EXPECT_EQ(error, 0);
  for (const std::string& path : {tree.Path("missing"), tree.Path("d"), std::string()}) {
    error = 0;
    EXPECT_EQ(engine::GetFileWriteStamp(fs, path, error, minute), "") << path;
    EXPECT_EQ(error, engine::kStampNotOpened);
    error = 0;
    EXPECT_EQ(engine::GetLocalFileWriteStamp(fs, zone, path, error, minute), "");
    EXPECT_EQ(error, engine::kStampNotOpened);
  }
}

}  // namespace
