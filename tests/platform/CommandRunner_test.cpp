// The command runner: programs started without a shell, their exit status, a
// program that cannot be started, and the end by a signal.
#include "platform/CommandRunner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "tests/support/TestTree.h"

namespace {

using platform::CommandResult;
using platform::PosixCommandRunner;

TEST(CommandRunner, ReportsTheExitStatus) {
  PosixCommandRunner runner;
  const CommandResult ok = runner.Run({"true"});
  EXPECT_TRUE(ok.started);
  EXPECT_TRUE(ok.exited);
  EXPECT_EQ(ok.exitStatus, 0);
  EXPECT_TRUE(ok.Succeeded());

  const CommandResult three = runner.Run({"/bin/sh", "-c", "exit 3"});
  EXPECT_TRUE(three.started);
  EXPECT_TRUE(three.exited);
  EXPECT_EQ(three.exitStatus, 3);
  EXPECT_FALSE(three.Succeeded());
}

TEST(CommandRunner, PassesEachArgumentUnchangedWithoutAShell) {
  testing_support::TestTree tree;
  const std::string out = tree.Path("out.txt");
  // Blanks, quotes, a semicolon and a variable reach the program as they are:
  // no shell splits or expands them.
  const std::string tricky = "two words; 'quoted' $HOME `x`\nsecond line";
  PosixCommandRunner runner;
  const CommandResult result =
      runner.Run({"/bin/sh", "-c", "printf '%s|' \"$@\" > \"$0\"", out, tricky, ""});
  ASSERT_TRUE(result.Succeeded());
  EXPECT_EQ(tree.Read("out.txt"), tricky + "||");
}

TEST(CommandRunner, StandardInputIsEmpty) {
  testing_support::TestTree tree;
  const std::string out = tree.Path("in.txt");
  PosixCommandRunner runner;
  ASSERT_TRUE(runner.Run({"/bin/sh", "-c", "cat > \"$0\"", out}).Succeeded());
  EXPECT_EQ(tree.Read("in.txt"), "");
}

TEST(CommandRunner, AProgramThatCannotBeStartedSaysWhy) {
  testing_support::TestTree tree;
  const std::string notExecutable = tree.File("plain.txt", "echo hello\n");
  // A name is looked for on PATH, and a folder there that the user may not
  // search makes the answer EACCES: search only a folder of the test's own.
  const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  setenv("PATH", tree.Folder("bin").c_str(), 1);
  PosixCommandRunner runner;
  const struct {
    std::vector<std::string> arguments;
    int error;
  } cases[] = {
      {{"quillmere-no-such-program"}, ENOENT},
      {{tree.Path("missing")}, ENOENT},
      {{notExecutable}, EACCES},
      {{""}, ENOENT},
      {{}, ENOENT},
  };
  for (const auto& [arguments, error] : cases) {
    const CommandResult result = runner.Run(arguments);
    const std::string name = arguments.empty() ? "(none)" : arguments[0];
    EXPECT_FALSE(result.started) << name;
    EXPECT_EQ(result.startError, error) << name;
    EXPECT_FALSE(result.Succeeded()) << name;
  }
  setenv("PATH", path.c_str(), 1);
}

TEST(CommandRunner, AProgramEndedByASignal) {
  PosixCommandRunner runner;
  const CommandResult result = runner.Run({"/bin/sh", "-c", "kill -TERM $$"});
  EXPECT_TRUE(result.started);
  EXPECT_FALSE(result.exited);
  EXPECT_EQ(result.signal, SIGTERM);
  EXPECT_FALSE(result.Succeeded());
}

}  // namespace
