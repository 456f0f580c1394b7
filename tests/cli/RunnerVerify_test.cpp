// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's verifying back-up and its verify command, as a process on real
// trees: what they print and how they exit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "app/cli/Texts.h"
#include "engine/Texts.h"
#include "tests/cli/RunnerProcess.h"
#include "tests/support/TestTree.h"

namespace cli_tests {
namespace {

using testing_support::TestTree;

class RunnerVerifyTest : public ::testing::Test {
 protected:
  RunnerVerifyTest() {
    home = tree.Path("home");
    MakeRunnerHome(home);
    source = tree.Folder("source");
    target = tree.Folder("target");
    tree.File("source/a.txt", "alpha");
    tree.File("source/b.txt", "bravo");
  }

  RunnerResult Runner(const std::string& operation, bool verify = false) {
    std::vector<std::string> arguments{"--source", source, "--target", target, "--no-notify"};
    if (verify) arguments.push_back("--verify");
    arguments.push_back(operation);
    return RunRunner(home, arguments);
  }

  TestTree tree;
  std::string home;
  std::string source;
  std::string target;
};

TEST_F(RunnerVerifyTest, VerifyingBackUpOfGoodCopiesExitsZero) {
  const RunnerResult run = Runner("backup-modified", true);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find(engine::kCopiesReadBack + "2"), std::string::npos) << run.out;

  // The settings file the window program reads verifies the runner's back-ups too.
  tree.File("source/c.txt", "charlie");
  tree.File("home/config/quillmere.ini", "[Backup]\nVerify=true\n");
  const RunnerResult set = Runner("backup-modified");
  EXPECT_EQ(set.status, 0) << set.out << set.err;
  EXPECT_NE(set.out.find(engine::kCopiesReadBack + "1"), std::string::npos) << set.out;
}

TEST_F(RunnerVerifyTest, VerifyFindsACopyDamagedWithItsTimeAndSizePutBack) {
  ASSERT_EQ(Runner("backup-modified").status, 0);
  const RunnerResult clean = Runner("verify");
  EXPECT_EQ(clean.status, 0) << clean.out << clean.err;
  EXPECT_NE(clean.out.find(cli::kVerifyCompared + "2"), std::string::npos) << clean.out;

  const std::string copy = target + "/b.txt";
  struct stat before {};
  ASSERT_EQ(::stat(copy.c_str(), &before), 0);
  std::FILE* file = std::fopen(copy.c_str(), "r+");
  ASSERT_NE(file, nullptr);
  std::fputs("brAvo", file);
  std::fclose(file);
  tree.SetModified("target/b.txt", before.st_mtim);

  const RunnerResult damaged = Runner("verify");
  EXPECT_EQ(damaged.status, 1) << damaged.out << damaged.err;
  EXPECT_NE(damaged.out.find(engine::kCopyDiffers + copy), std::string::npos) << damaged.out;
  EXPECT_NE(damaged.out.find(cli::kVerifyDiffering + "1"), std::string::npos) << damaged.out;
  // A back-up takes the damaged copy for backed up; verify copied nothing either.
  EXPECT_EQ(tree.Read("target/b.txt"), "brAvo");
}

}  // namespace
}  // namespace cli_tests
