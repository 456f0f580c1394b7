// SPDX-License-Identifier: GPL-3.0-or-later
// The runner in this process, over the fault seam: a run log that a full disk
// leaves short is said on standard error, with the reason, and the back-up's
// own exit status stands.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "app/cli/ProgressLine.h"
#include "app/cli/RunnerRun.h"
#include "app/cli/SchedulerPrompts.h"
#include "common/MessageCatalogue.h"
#include "common/text/Text.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/FixedClock.h"
#include "tests/support/TestTree.h"

namespace {

using platform::FsOperation;

// What a stream written to a temporary file holds.
std::string Contents(std::FILE* stream) {
  std::fflush(stream);
  std::rewind(stream);
  std::string text;
  for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
    text.push_back(static_cast<char>(c));
  return text;
}

class RunnerRunLog : public ::testing::Test {
 protected:
  RunnerRunLog() {
    if (const char* given = std::getenv("XDG_STATE_HOME")) savedState_ = given;
    setenv("XDG_STATE_HOME", tree.Folder("state").c_str(), 1);
    texts.Load(std::string(QM_SOURCE_DIR) + "/common/qmb.dat");
    tree.File("src/a.txt", "alpha");
    tree.Folder("tgt");
    options.operation = cli::RunnerOperation::BackupAll;
    options.sourceFolder = tree.Path("src");
    options.targetFolder = tree.Path("tgt");
  }
  ~RunnerRunLog() override {
    if (savedState_.empty())
      unsetenv("XDG_STATE_HOME");
    else
      setenv("XDG_STATE_HOME", savedState_.c_str(), 1);
    std::fclose(errors);
    std::fclose(report);
  }

  // The exit status; the messages are then in `errors`.
  int Run() {
    cli::ProgressLine progress(errors, false);
    cli::SchedulerPrompts prompts(errors, progress, false);
    cli::RunnerServices services{texts, faulty, clock, prompts, progress, report, false};
    return cli::RunFromCommandLine(options, services);
  }
  std::set<std::string> Logs() const {
    std::set<std::string> paths;
    const std::string folder = tree.Path("state/quillmere/reports");
    if (!std::filesystem::exists(folder)) return paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      paths.insert(entry.path().string());
    return paths;
  }

  testing_support::TestTree tree;
  common::MessageCatalogue texts;
  platform::PosixFileSystem posix{&text::LowerCaseAccented};
  platform::FaultyFileSystem faulty{posix};
  testing_support::FixedClock clock;
  cli::RunnerOptions options;
  std::FILE* errors = std::tmpfile();
  std::FILE* report = std::tmpfile();

 private:
  std::string savedState_;
};

TEST_F(RunnerRunLog, ALogThatAFullDiskCutsShortIsSaidOnStandardError) {
  const struct {
    const char* name;
    FsOperation fails;  // on the log: its first line, or its close
    bool said;
  } cases[] = {
      {"the first line", FsOperation::WriteLine, true},
      {"the close", FsOperation::CloseLineFile, true},
      {"nothing", FsOperation::Stat, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    faulty.ClearFaults();
    if (c.said) faulty.Fail(c.fails, ENOSPC, tree.Path("state/quillmere/reports/*"), 1);
    std::filesystem::remove(tree.Path("tgt/a.txt"));
    std::fclose(errors);
    errors = std::tmpfile();
    const std::set<std::string> before = Logs();
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(tree.Read("tgt/a.txt"), "alpha");
    std::set<std::string> made = Logs();
    for (const std::string& log : before) made.erase(log);
    ASSERT_EQ(made.size(), 1u);
    const std::string log = *made.begin();
    if (c.fails == FsOperation::WriteLine) {
      EXPECT_EQ(std::filesystem::file_size(log), 0u);
    }
    EXPECT_EQ(Contents(errors), c.said
                                    ? "quillmere-cli: the run log " + log +
                                          " could not be written: " + std::strerror(ENOSPC) + "\n"
                                    : "");
  }
}

}  // namespace
