// SPDX-License-Identifier: GPL-3.0-or-later
// The totals of what a back-up will copy, read beside its walk: with the walk's
// folders, skip list, extension pattern and modified rule, they come to what
// the run then copies.
#include "engine/RunTotals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using engine::Operation;

class RunTotalsTest : public EngineTest {
 protected:
  // A tree whose numbers are known: 2,100 bytes in six files, of which the
  // target holds a.txt unchanged and sub/c.txt at another size.
  RunTotalsTest() {
    const timespec when{1'600'000'000, 0};
    tree.File("src/a.txt", std::int64_t{100}, when);
    tree.File("src/b.doc", std::int64_t{200}, when);
    tree.File("src/sub/c.txt", std::int64_t{300}, when);
    tree.File("src/sub/deep/d.txt", std::int64_t{400}, when);
    tree.File("src/skip/e.txt", std::int64_t{500}, when);
    tree.File("src/other/f.txt", std::int64_t{600}, when);
    setup.includedFolders = {"sub", "skip"};
    setup.includeSubfolders = setup::CheckBox::Ticked;
  }

  void MakeTarget() {
    const timespec when{1'600'000'000, 0};
    tree.File("tgt/a.txt", std::int64_t{100}, when);
    tree.File("tgt/sub/c.txt", std::int64_t{30}, when);
  }

  // The totals as the run reads them when its walk starts, and what it copied.
  struct Result {
    engine::RunTotals totals;
    std::int64_t filesCopied = 0;
    std::int64_t bytesCopied = 0;
  };
  Result RunWithTotals(Operation operation) {
    Result result;
    hooks.atWalk = [&] {
      const engine::OperationContext ctx = Context();
      const std::atomic<bool> stop{false};
      EXPECT_TRUE(engine::CountRunTotals(posix, engine::ReadingRulesOf(ctx), stop, result.totals));
    };
    EXPECT_TRUE(Run(operation)) << report.Text();
    result.filesCopied = run.stats.lngTotalNumFilesCopied;
    result.bytesCopied = static_cast<std::int64_t>(run.stats.dblTotalFilesize);
    return result;
  }
};

TEST_F(RunTotalsTest, CountWhatTheRunCopiesUnderItsFiltersAndItsModifiedRule) {
  struct Case {
    const char* name;
    Operation operation;
    std::string extension;
    std::string skipList;
    bool excludeSourceFiles;
    std::int64_t files, bytes;
  };
  const std::vector<Case> cases = {
      {"every file of the visited folders", Operation::BackupAllFiles, "", "", false, 5, 1500},
      {"extension and skip list", Operation::BackupAllFiles, "txt", "skip", false, 3, 800},
      {"not the source's own files", Operation::BackupAllFiles, "", "", true, 3, 1200},
      // a.txt is unchanged in the target; c.txt differs by its size.
      {"new and modified only", Operation::BackupModifiedFiles, "", "", false, 4, 1400},
      {"new and modified, filtered", Operation::BackupModifiedFiles, "txt", "deep", false, 2, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Tgt());
    MakeTarget();
    setup.fileExtension = c.extension;
    setup.excludedFilepaths = c.skipList;
    setup.excludeFilesInSourceFolder =
        c.excludeSourceFiles ? setup::CheckBox::Ticked : setup::CheckBox::Clear;
    const Result result = RunWithTotals(c.operation);
    EXPECT_EQ(result.totals.files, c.files);
    EXPECT_EQ(result.totals.bytes, c.bytes);
    EXPECT_EQ(result.filesCopied, c.files) << report.Text();
    EXPECT_EQ(result.bytesCopied, c.bytes);
  }
}

// The fault seam reads no folders on a second thread: no totals, the line
// says what was done. A check that follows has no such line.
TEST_F(RunTotalsTest, TheTimeLeftLineIsACopyingRunsOnly) {
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(report.LabelText(engine::ReportLabel::lblTimeLeft),
            "Done: 5 files, 1.5 Kb   Elapsed: 0:00");
  ASSERT_TRUE(Run(Operation::CheckBackupState));
  EXPECT_EQ(report.LabelText(engine::ReportLabel::lblTimeLeft), "");
}

TEST_F(RunTotalsTest, AStoppedReadingSaysSo) {
  const engine::OperationContext ctx = Context();
  const std::atomic<bool> stop{true};
  engine::RunTotals totals;
  EXPECT_FALSE(engine::CountRunTotals(posix, engine::ReadingRulesOf(ctx), stop, totals));
}

}  // namespace
}  // namespace engine_tests
