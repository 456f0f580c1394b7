// Whole runs on real trees: the report text and the resulting target tree.
#include <gtest/gtest.h>

#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using engine::intOperationBackupAllFiles;
using engine::intOperationBackupModifiedFiles;
using engine::intOperationCheckBackupState;
using engine::intOperationListFolders;

class BackupRunTest : public EngineTest {};

TEST_F(BackupRunTest, FirstBackupCopiesAllThenSecondRunCopiesNothing) {
  tree.File("src/a.txt", "alpha");
  tree.File("src/Docs/b.txt", "bravo!");
  setup.includedFolders = {"Docs"};
  setup.includeSubfolders = 1;

  ASSERT_TRUE(Run(intOperationBackupModifiedFiles));
  EXPECT_EQ(report.Text(),
            Header() + "    1 file  in {source folder}\r\n\r\n      " + Src("a.txt") +
                " (new)\r\n    Copied.\r\n    1 file  in {source folder}Docs/\r\n\r\n      " +
                Src("Docs/b.txt") +
                " (new)\r\n    Copied.\r\n\r\n\r\nFor files new or modified All files:\r\n"
                "Number of modified files: 0\r\nNumber of files not previously backed up: 2\r\n"
                "Number of files copied: 2\r\nSum of sizes of files copied: 11 bytes\r\n");
  EXPECT_EQ(tree.Read("tgt/a.txt"), "alpha");
  EXPECT_EQ(tree.Read("tgt/Docs/b.txt"), "bravo!");

  ASSERT_TRUE(Run(intOperationBackupModifiedFiles));
  EXPECT_EQ(report.Text(),
            Header() +
                "\r\n\r\nFor files new or modified All files:\r\n"
                "Number of modified files: 0\r\n"
                "Number of files not previously backed up: 0\r\n"
                "Number of files copied: 0\r\nSum of sizes of files copied: 0 bytes\r\n");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"ConfirmOperation", "ConfirmOperation"}));
}

}  // namespace
}  // namespace engine_tests
