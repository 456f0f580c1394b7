// SPDX-License-Identifier: GPL-3.0-or-later
// The run logs: their names and folder, every line in the file as it is
// written, and the clearing-out that keeps the newest and touches nothing else.
#include "engine/RunLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/PosixFileSystem.h"
#include "tests/support/FixedClock.h"
#include "tests/support/TestTree.h"

namespace {

using testing_support::TestTree;

// Log names come from the local time: the tests fix it to UTC.
class RunLogTest : public ::testing::Test {
 protected:
  RunLogTest() {
    if (const char* tz = std::getenv("TZ")) oldZone_ = tz;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  ~RunLogTest() override {
    if (oldZone_.empty()) {
      unsetenv("TZ");
    } else {
      setenv("TZ", oldZone_.c_str(), 1);
    }
    tzset();
  }

  std::set<std::string> Names(const std::string& folder) const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.insert(entry.path().filename().string());
    return names;
  }

  static constexpr std::time_t kStart = 1'700'000'000;  // 2023-11-14 22:13:20 UTC
  engine::RunLogStart Start(const std::string& word) const { return {word, {}, &clock}; }

  testing_support::FixedClock clock;  // at kStart
  TestTree tree;
  platform::PosixFileSystem fs;
  platform::FsError error;

 private:
  std::string oldZone_;
};

TEST_F(RunLogTest, NamedByStartAndOperationInAFolderMadeAsNeeded) {
  const std::string folder = tree.Path("state/quillmere/reports");
  engine::RunLog first;
  ASSERT_TRUE(first.Open(fs, folder, Start("backup-modified"), error)) << error.description;
  EXPECT_EQ(first.Path(), folder + "/2023-11-14T22-13-20_backup-modified.log");
  engine::RunLog second;
  ASSERT_TRUE(second.Open(fs, folder, Start("backup-modified"), error));
  EXPECT_EQ(second.Path(), folder + "/2023-11-14T22-13-20_backup-modified_2.log");
  EXPECT_TRUE(engine::IsRunLogName("2023-11-14T22-13-20_backup-modified_2.log"));
}

TEST_F(RunLogTest, TheFolderFollowsTheStateFolder) {
  const char* given = std::getenv("XDG_STATE_HOME");
  const std::string old = given != nullptr ? given : "";
  setenv("XDG_STATE_HOME", tree.Path("state").c_str(), 1);
  EXPECT_EQ(engine::RunLogFolder(), tree.Path("state/quillmere/reports"));
  if (given != nullptr) {
    setenv("XDG_STATE_HOME", old.c_str(), 1);
  } else {
    unsetenv("XDG_STATE_HOME");
  }
}

TEST_F(RunLogTest, EveryLineIsInTheFileAsSoonAsItEnds) {
  engine::RunLog log;
  ASSERT_TRUE(log.Open(fs, tree.Path("logs"), Start("backup-all"), error));
  engine::ReportTranscript transcript({&log});
  transcript.Append("    2 files in /src/\r\n      /src/a");
  const std::string name = "logs/2023-11-14T22-13-20_backup-all.log";
  const std::string opening = "Run started 2023-11-14 22:13:20 +0000\n\n";
  EXPECT_EQ(tree.Read(name), opening + "    2 files in /src/\n");
  transcript.Append(" New\r\n");
  EXPECT_EQ(tree.Read(name), opening + "    2 files in /src/\n      /src/a New\n");
}

// A log read later says when its run ran, on what setup, and how long it took.
TEST_F(RunLogTest, OpensWithTheStartAndSetupAndClosesWithTheEndAndDuration) {
  engine::RunLog log;
  ASSERT_TRUE(log.Open(fs, tree.Path("logs"),
                       {"backup-all", {"  Source folder: /src/", "  Target folder: /tgt/"}, &clock},
                       error));
  log.WriteLine("    2 files in /src/");
  clock.now = kStart + 3723;  // one hour, two minutes and three seconds later
  log.Close();
  EXPECT_EQ(tree.Read("logs/2023-11-14T22-13-20_backup-all.log"),
            "Run started 2023-11-14 22:13:20 +0000\n"
            "  Source folder: /src/\n"
            "  Target folder: /tgt/\n"
            "\n"
            "    2 files in /src/\n"
            "\n"
            "Run ended 2023-11-14 23:15:23 +0000, after 1:02:03\n");
}

TEST_F(RunLogTest, KeepsTheNewestAndRemovesNothingButLogs) {
  const std::string folder = tree.Folder("logs");
  // 100 logs, one a minute on 2023-01-01, and files that only look like logs.
  for (int minute = 0; minute < 100; ++minute) {
    char name[64];
    std::snprintf(name, sizeof name, "logs/2023-01-01T%02d-%02d-00_check-state.log", minute / 60,
                  minute % 60);
    tree.File(name, "old");
  }
  const std::set<std::string> foreign = {
      "notes.txt", "2023-01-01T00-00-00_check-state.log.bak", "2022-01-01T00-00-00_Backup.log",
      "2022-01-01T00-00-00_backup_x.log", "2022-01-01_backup.log"};
  for (const std::string& name : foreign) tree.File("logs/" + name, "mine");
  tree.Folder("logs/2000-01-01T00-00-00_folder.log");

  engine::RunLog log;
  ASSERT_TRUE(log.Open(fs, folder, Start("list-files"), error));
  const std::set<std::string> names = Names(folder);
  EXPECT_EQ(names.count("2023-01-01T00-00-00_check-state.log"), 0u) << "the oldest log goes";
  EXPECT_EQ(names.count("2023-01-01T00-01-00_check-state.log"), 1u);
  EXPECT_EQ(names.count("2023-11-14T22-13-20_list-files.log"), 1u);
  for (const std::string& name : foreign) EXPECT_EQ(names.count(name), 1u) << name;
  EXPECT_EQ(names.count("2000-01-01T00-00-00_folder.log"), 1u);
  EXPECT_EQ(names.size(), engine::kRunLogsKept + foreign.size() + 1);
}

// More runs in one second than logs are kept: each gets a log of its own, and
// the oldest go in the order the runs came ("_10" is newer than "_2").
TEST_F(RunLogTest, RunsInTheSameSecondKeepTheirOrderPastTheLimit) {
  const std::string folder = tree.Folder("logs");
  std::vector<std::string> paths;
  for (int run = 1; run <= engine::kRunLogsKept + 20; ++run) {
    engine::RunLog log;
    ASSERT_TRUE(log.Open(fs, folder, Start("backup-all"), error))
        << run << ": " << error.description;
    paths.push_back(log.Path());
  }
  const std::set<std::string> distinct(paths.begin(), paths.end());
  EXPECT_EQ(distinct.size(), paths.size()) << "two runs shared a log";
  const std::set<std::string> names = Names(folder);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(engine::kRunLogsKept));
  // The newest runs' logs stay, the first twenty went.
  for (std::size_t run = 0; run < paths.size(); ++run) {
    const std::string name = std::filesystem::path(paths[run]).filename().string();
    EXPECT_EQ(names.count(name), run < 20 ? 0u : 1u) << name;
  }
  EXPECT_EQ(std::filesystem::path(paths.back()).filename().string(),
            "2023-11-14T22-13-20_backup-all_120.log");
}

TEST_F(RunLogTest, ALogThatCannotBeMadeSaysWhy) {
  tree.File("blocked", "a file where the folder would go");
  engine::RunLog log;
  EXPECT_FALSE(log.Open(fs, tree.Path("blocked/reports"), Start("backup-all"), error));
  EXPECT_FALSE(error.description.empty());
  EXPECT_FALSE(log.IsOpen());
  log.WriteLine("goes nowhere");
}

}  // namespace
