// SPDX-License-Identifier: GPL-3.0-or-later
// The window program stopped by SIGTERM or SIGINT in the middle of an
// unattended back-up, as a logout or a Ctrl+C in its terminal does: it ends the
// copy under way as the runner does, leaves no partial copy and no previous
// copy torn, and tells the stop by its exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/cli/RunnerProcess.h"
#include "tests/support/KeptCopies.h"
#include "tests/support/OpenGate.h"
#include "tests/support/TestTree.h"

namespace cli_tests {
namespace {

using testing_support::TestTree;
using testing_support::UtcTime;

TEST(WindowProgramStop, AStopSignalMidRunEndsTheCopyCleanlyAndSaysSo) {
  if (geteuid() != 0) GTEST_SKIP() << "holding a file's open for the test needs root";
  setenv("QT_QPA_PLATFORM", "offscreen", 1);  // as ctest gives it, also when run by hand
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    TestTree tree;
    const std::string home = tree.Path("home");
    MakeRunnerHome(home);
    std::vector<std::string> names;
    // Each larger than one copy step, so that it is copied in its own turn,
    // under its temporary name, and not ahead of it as an unnamed file.
    for (int i = 0; i < 4; ++i) {
      names.push_back("large" + std::to_string(i) + ".bin");
      tree.File("source/" + names.back(), std::int64_t{(16 << 20) + 1 + i});
      tree.File("target/" + names.back(), "previous copy " + std::to_string(i),
                UtcTime(2020, 1, 1, 12, 0, 0));
    }
    // The last-run setup, which any command line backs up unattended.
    tree.File("home/config/Quillmere/qmb.usr",
              tree.Path("source/") + "\r\n" + tree.Path("target/") +
                  "\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 0 \r\n\r\n");
    // The signal comes once the first copy's temporary file has been made.
    testing_support::OpenGate gate(tree.Path("target"), true);
    ASSERT_TRUE(gate.Made());
    RunnerProcess program(home, {"backup"}, QM_WINDOW_PATH);
    // Without the open there is no copy to stop; the program is killed on the way out.
    ASSERT_TRUE(gate.HoldOnceAt(
        program.Pid(), [&] { program.Signal(signal); }, "large0.bin."));
    const RunnerResult result = program.Wait();
    EXPECT_EQ(result.status, 128 + signal) << result.err;
    EXPECT_EQ(testing_support::CopyNames(tree.Path("target")),
              std::set<std::string>(names.begin(), names.end()));
    int previous = 0;
    for (const std::string& name : names) {
      const std::string copy = tree.Read("target/" + name);
      if (copy.rfind("previous copy ", 0) == 0) {
        ++previous;
      } else {
        EXPECT_EQ(copy, tree.Read("source/" + name)) << name;
        EXPECT_EQ(testing_support::KeptCopies(tree.Path("target"), name).size(), 1u)
            << name << ": its previous copy is not kept";
      }
    }
    EXPECT_GE(previous, 1) << "the run went on past the stop";
  }
}

}  // namespace
}  // namespace cli_tests
