// SPDX-License-Identifier: GPL-3.0-or-later
// `quillmere-cli versions` and `quillmere-cli restore` as a user runs them: the
// built runner on a target folder made by hand as back-ups leave it, with kept
// copies below its versions folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/RunnerProcess.h"
#include "tests/support/TestTree.h"

namespace cli_tests {
namespace {

using testing_support::TestTree;
using testing_support::UtcTime;

constexpr const char* kVersions = "target/.quillmere-versions/";

class FileCommandsTest : public ::testing::Test {
 protected:
  FileCommandsTest() {
    home = tree.Path("home");
    MakeRunnerHome(home);
    tree.File("source/Docs/a.txt", "damaged", UtcTime(2026, 12, 19, 1, 0, 0));
    tree.File("target/Docs/a.txt", "current", copied);
    tree.File(std::string(kVersions) + "2026-12-18T02-00-00/Docs/a.txt", "older", older);
    tree.File(std::string(kVersions) + "2026-12-19T02-00-00/Docs/a.txt", "newer one", newer);
  }

  RunnerResult Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(),
                     {"--source", tree.Path("source"), "--target", tree.Path("target")});
    return RunRunner(home, arguments);
  }

  static std::string LocalMinute(const timespec& moment) {
    std::tm local{};
    localtime_r(&moment.tv_sec, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H-%M", &local);
    return text;
  }

  static timespec Modified(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mtim;
  }

  TestTree tree;
  std::string home;
  const timespec copied = UtcTime(2026, 12, 19, 2, 0, 30);
  const timespec older = UtcTime(2026, 12, 10, 9, 0, 0);
  const timespec newer = UtcTime(2026, 12, 18, 9, 0, 0);
};

TEST_F(FileCommandsTest, VersionsListsTheCurrentCopyThenTheKeptOnesNewestFirst) {
  for (const char* path : {"source/Docs/a.txt", "target/Docs/a.txt"}) {
    const RunnerResult result = Run({"versions", tree.Path(path)});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::size_t current = result.out.find("current copy");
    const std::size_t newest = result.out.find("2026-12-19T02-00-00");
    const std::size_t oldest = result.out.find("2026-12-18T02-00-00");
    ASSERT_NE(current, std::string::npos) << result.out;
    EXPECT_LT(current, newest) << result.out;
    EXPECT_LT(newest, oldest) << result.out;
    EXPECT_NE(result.out.find("7 bytes"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("9 bytes"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("5 bytes"), std::string::npos) << result.out;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 3) << result.out;
  }
}

TEST_F(FileCommandsTest, ARelativePathIsTakenFromTheCurrentFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(tree.Path("source/Docs"));
  const RunnerResult inSource = Run({"versions", "a.txt"});
  const RunnerResult inTarget = Run({"versions", "../../target/Docs/./a.txt"});
  std::filesystem::current_path(before);
  EXPECT_EQ(inSource.status, 0) << inSource.err;
  EXPECT_EQ(std::count(inSource.out.begin(), inSource.out.end(), '\n'), 3) << inSource.out;
  EXPECT_EQ(inTarget.out, inSource.out);
}

TEST_F(FileCommandsTest, AFileWithoutCopiesAndAPathOutsideBothFolders) {
  tree.File("source/new.txt", "never backed up");
  const RunnerResult none = Run({"versions", tree.Path("source/new.txt")});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("no copy"), std::string::npos) << none.err;
  EXPECT_EQ(none.out, "");

  const std::string elsewhere = tree.File("elsewhere/a.txt", "x");
  for (const std::string& path :
       {elsewhere, tree.Path("source/../elsewhere/a.txt"), tree.Path("sourcex/a.txt"),
        tree.Path(std::string(kVersions) + "2026-12-19T02-00-00/Docs/a.txt")}) {
    for (const char* command : {"versions", "restore"}) {
      const RunnerResult outside = Run({command, path});
      EXPECT_EQ(outside.status, 2) << command << " " << path;
      EXPECT_NE(outside.err.find("neither"), std::string::npos) << outside.err;
    }
  }
}

TEST_F(FileCommandsTest, RestoreTheCurrentCopyBesideTheSourceWithItsTime) {
  const RunnerResult result = Run({"restore", tree.Path("target/Docs/a.txt")});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string name = "source/Docs/a (restored " + LocalMinute(copied) + ").txt";
  EXPECT_EQ(tree.Read(name), "current");
  EXPECT_EQ(Modified(tree.Path(name)).tv_sec, copied.tv_sec);
  EXPECT_EQ(tree.Read("source/Docs/a.txt"), "damaged");
  EXPECT_EQ(tree.Read("target/Docs/a.txt"), "current");
}

TEST_F(FileCommandsTest, RestoreAKeptCopyByItsRunTime) {
  const RunnerResult result =
      Run({"restore", tree.Path("source/Docs/a.txt"), "--version", "2026-12-18T02-00-00"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string name = "source/Docs/a (restored 2026-12-18 02-00).txt";
  EXPECT_EQ(tree.Read(name), "older");
  EXPECT_EQ(Modified(tree.Path(name)).tv_sec, older.tv_sec);

  const RunnerResult unknown =
      Run({"restore", tree.Path("source/Docs/a.txt"), "--version", "2026-12-01T02-00-00"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("2026-12-01T02-00-00"), std::string::npos) << unknown.err;
}

TEST_F(FileCommandsTest, RestoreNamesWithoutAnExtensionAndDotfiles) {
  tree.File("source/Makefile", "new");
  tree.File("source/.bashrc", "new");
  tree.File(std::string(kVersions) + "2026-12-19T02-00-00/Makefile", "old make");
  tree.File(std::string(kVersions) + "2026-12-19T02-00-00/.bashrc", "old rc");
  for (const char* file : {"Makefile", ".bashrc"}) {
    const RunnerResult result = Run(
        {"restore", tree.Path(std::string("source/") + file), "--version", "2026-12-19T02-00-00"});
    ASSERT_EQ(result.status, 0) << result.err;
  }
  EXPECT_EQ(tree.Read("source/Makefile (restored 2026-12-19 02-00)"), "old make");
  EXPECT_EQ(tree.Read("source/.bashrc (restored 2026-12-19 02-00)"), "old rc");
}

TEST_F(FileCommandsTest, RestoreIntoAnotherFolderUnderTheFilesOwnName) {
  tree.Folder("elsewhere");
  const RunnerResult result = Run({"restore", tree.Path("source/Docs/a.txt"), "--version",
                                   "2026-12-19T02-00-00", "--to", tree.Path("elsewhere")});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(tree.Read("elsewhere/a.txt"), "newer one");
  EXPECT_EQ(Modified(tree.Path("elsewhere/a.txt")).tv_sec, newer.tv_sec);
}

TEST_F(FileCommandsTest, RestoreNeverWritesOverAFile) {
  const std::string besideName = "source/Docs/a (restored 2026-12-19 02-00).txt";
  tree.File(besideName, "mine");
  tree.File("elsewhere/a.txt", "mine too");
  const std::vector<std::vector<std::string>> commands = {
      {"restore", tree.Path("source/Docs/a.txt"), "--version", "2026-12-19T02-00-00"},
      {"restore", tree.Path("source/Docs/a.txt"), "--to", tree.Path("elsewhere")},
  };
  for (const std::vector<std::string>& command : commands) {
    const RunnerResult result = Run(command);
    EXPECT_EQ(result.status, 2) << command.back();
    EXPECT_NE(result.err.find("exists already"), std::string::npos) << result.err;
  }
  EXPECT_EQ(tree.Read(besideName), "mine");
  EXPECT_EQ(tree.Read("elsewhere/a.txt"), "mine too");
  // Nothing else was left in either folder.
  std::size_t entries = 0;
  for (const char* folder : {"source/Docs", "elsewhere"})
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(tree.Path(folder)))
      ++entries;
  EXPECT_EQ(entries, 3u);
}

TEST_F(FileCommandsTest, ALinkInTheTargetIsNotFollowedBack) {
  tree.File("source/link.txt", "mine");
  tree.File("elsewhere/secret.txt", "not a copy");
  tree.Symlink("target/link.txt", tree.Path("elsewhere/secret.txt"));
  const RunnerResult result =
      Run({"restore", tree.Path("source/link.txt"), "--to", tree.Path("elsewhere")});
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_FALSE(std::filesystem::exists(tree.Path("elsewhere/link.txt")));
}

TEST_F(FileCommandsTest, CommandLineMistakesAreRefused) {
  const std::vector<std::vector<std::string>> mistakes = {
      {"versions"},
      {"versions", tree.Path("source/Docs/a.txt"), tree.Path("source/Docs/a.txt")},
      {"versions", tree.Path("source/Docs/a.txt"), "--to", tree.Path("elsewhere")},
      {"restore", tree.Path("source/Docs/a.txt"), "--version"},
      {"restore", tree.Path("source/Docs/a.txt"), "--frobnicate"},
  };
  for (const std::vector<std::string>& mistake : mistakes) {
    const RunnerResult result = Run(mistake);
    EXPECT_EQ(result.status, 2) << mistake.back();
    EXPECT_NE(result.err.find("restore --help"), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace cli_tests
