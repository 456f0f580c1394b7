// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's checks in their order, each ending the run with its own message
// before anything is reset; the captions, the reset and the header line.
#include "engine/OperationDriver.h"

#include <gtest/gtest.h>

#include "common/Messages.h"
#include "folders/DiskSpace.h"
#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using engine::Operation;
using platform::Icon;

class OperationDriverTest : public EngineTest {
 protected:
  // Runs the operation and expects its validation to end it with exactly one
  // message, leaving the previous report and statistics alone.
  void ExpectEndedBy(Operation operation, const std::string& text, const std::string& title,
                     Icon icon) {
    report.SetReportText("previous report");
    run.stats.lngTotalNumFilesCopied = 17;
    if (prompts.AllAnswersUsed()) prompts.Ok();
    EXPECT_FALSE(Run(operation));
    ASSERT_EQ(prompts.Asked().size(), 1u) << text;
    EXPECT_EQ(prompts.Last().text, text);
    EXPECT_EQ(prompts.Last().title, title);
    EXPECT_EQ(prompts.Last().icon, icon);
    EXPECT_EQ(report.Text(), "previous report");
    EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 17);
  }
  std::string T(int n) const { return texts.GetText(n); }
};

TEST_F(OperationDriverTest, MissingSourceIsOfferedForRemoval) {
  setup.sourceFolder = Src("gone/");
  prompts.No();
  ExpectEndedBy(Operation::ListFolders,
                T(msg::kSourceNotFound) + "\r\n\r\n" + T(msg::kAskClearSource),
                engine::kListFoldersCaption, Icon::None);
  EXPECT_TRUE(host.calls.empty());
  prompts.Clear();
  prompts.Yes();
  EXPECT_FALSE(Run(Operation::ListFolders));
  EXPECT_EQ(host.calls, std::vector<std::string>{"ClearSourceFolder"});
}

TEST_F(OperationDriverTest, MissingTargetIsCreatedOnRequest) {
  tree.File("src/a.txt", "a");
  setup.targetFolder = Tgt("new/deeper/");
  prompts.No();
  ExpectEndedBy(Operation::BackupAllFiles,
                T(msg::kTargetDoesNotExist) + "\r\n\r\n" + T(msg::kAskCreateTargetNow),
                "Create folder", Icon::None);
  EXPECT_FALSE(fs.FolderExists(setup.targetFolder));

  prompts.Clear();
  prompts.Yes();
  host.confirm = false;
  EXPECT_FALSE(Run(Operation::BackupAllFiles));
  EXPECT_TRUE(fs.FolderExists(setup.targetFolder));
  EXPECT_EQ(host.calls, std::vector<std::string>{"ConfirmOperation"});
}

TEST_F(OperationDriverTest, NothingToDoComesBeforeTheEmptySource) {
  setup.excludeFilesInSourceFolder = setup::CheckBox::Ticked;
  tree.File("tgt/old.txt", "x");
  ExpectEndedBy(Operation::CheckBackupState,
                "Files in the source folder are excluded,\r\nand no subfolders are included,\r\n"
                "so there is nothing to do!",
                engine::kCheckBackupStateCaption, Icon::Exclamation);
}

TEST_F(OperationDriverTest, EmptySource) {
  ExpectEndedBy(Operation::ListFolders, T(msg::kSourceIsEmpty), T(msg::kNothingToDo),
                Icon::Exclamation);
}

TEST_F(OperationDriverTest, NoMatchingFileWithTheNoteShownAndRestored) {
  tree.File("src/a.txt", "a");
  tree.File("src/Docs/b.doc", "b");
  setup.includedFolders = {"Docs"};
  setup.fileExtension = "xl?";
  ExpectEndedBy(Operation::ListFolders, T(msg::kNoFilePassesFilters), T(msg::kNothingToDo),
                Icon::Exclamation);
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"Show Now checking for file existence ...", "Restore"}));
}

TEST_F(OperationDriverTest, SearchPassUsesTheSkipListAsItNowStands) {
  tree.File("src/a.txt", "a");
  run.strExcludedFilepaths = {"unrelated"};  // left from the previous run
  setup.excludedFilepaths = " A.TXT ";
  ExpectEndedBy(Operation::BackupModifiedFiles, T(msg::kNoFilePassesFilters), T(msg::kNothingToDo),
                Icon::Exclamation);
  EXPECT_TRUE(host.calls.empty());  // no extension filter: no note
}

// The refusal says why: a full disk, a refused write, or else not writable.
TEST_F(OperationDriverTest, WriteProtectedTarget) {
  tree.File("src/a.txt", "a");
  const std::pair<int, std::string> cases[] = {{EROFS, T(msg::kTargetNotWritable)},
                                               {ENOSPC, folders::kDiskFullText},
                                               {EACCES, folders::kPermissionDeniedText}};
  for (const auto& [systemError, says] : cases) {
    fs.ClearFaults();
    prompts.Clear();
    fs.Fail(platform::FsOperation::WriteTextFile, systemError);
    ExpectEndedBy(Operation::BackupAllFiles, says, engine::kBackupAllFilesCaption,
                  Icon::Exclamation);
  }
}

TEST_F(OperationDriverTest, ConfirmationOnlyForBackupsStartedByHand) {
  tree.File("src/a.txt", "a");
  tree.File("tgt/old.txt", "x");
  host.confirm = false;
  EXPECT_FALSE(Run(Operation::BackupModifiedFiles));
  EXPECT_TRUE(Run(Operation::CheckBackupState));
  run.blnScheduledTask = true;
  EXPECT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(host.calls, std::vector<std::string>{"ConfirmOperation"});
  EXPECT_TRUE(prompts.Asked().empty());
}

TEST_F(OperationDriverTest, Captions) {
  choices.modifiedSinceText = "in the last week";
  EXPECT_EQ(engine::GetOperationCaption(Operation::BackupModifiedFiles, choices),
            "Back up new and modified (in the last week)");
  EXPECT_EQ(engine::GetOperationCaption(Operation::CheckForFile, choices), "");

  engine::OperationContext ctx = Context();
  ctx.run.intOperation = Operation::ListFolders;
  ctx.run.blnListFolders = true;
  ctx.setup.suppressDetailedReports = setup::CheckBox::Ticked;
  EXPECT_EQ(engine::ReportWindowCaption(ctx), "Counting files and folders");
  ctx.setup.suppressDetailedReports = setup::CheckBox::Clear;
  ctx.setup.fileExtension = "do?";
  EXPECT_EQ(engine::ReportWindowCaption(ctx), "List included subfolders with file extension 'do?'");
}

TEST_F(OperationDriverTest, ResetTrimsAndSplitsTheSkipList) {
  engine::OperationContext ctx = Context();
  ctx.setup.excludedFilepaths = "  temp ,, old  ";
  ctx.setup.suppressDetailedReports = setup::CheckBox::Ticked;
  report.SetReportText("old");
  run.blnReportBufferFull = true;
  run.stats.lngTotalNumCopyErrors = 4;
  run.blnDisplayingSummary = true;
  EXPECT_EQ(engine::ResetRun(ctx), "temp ,, old");
  EXPECT_EQ(run.strExcludedFilepaths, (std::vector<std::string>{"temp", "", "old"}));
  EXPECT_EQ(run.intNumExcludedFilepaths, 3);
  EXPECT_EQ(report.Text(), "");
  EXPECT_FALSE(run.blnReportBufferFull);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0);
  EXPECT_FALSE(run.blnDisplayingSummary);
  EXPECT_TRUE(run.blnSuppressDetailedReports);
}

TEST_F(OperationDriverTest, HeaderLineOnlyForLongSourcesWithDetailedReports) {
  engine::OperationContext ctx = Context();
  ctx.setup.sourceFolder = "/media/archive/photos/";
  engine::WriteHeaderLine(ctx);
  EXPECT_EQ(report.Text(), "source folder = /media/archive/photos/\r\n");
  report.SetReportText("");
  ctx.setup.sourceFolder = "/media/archive/phot/";
  engine::WriteHeaderLine(ctx);
  EXPECT_EQ(report.Text(), "");
  ctx.setup.sourceFolder = "/media/archive/photos/";
  run.blnSuppressDetailedReports = true;
  engine::WriteHeaderLine(ctx);
  EXPECT_EQ(report.Text(), "");
}

}  // namespace
}  // namespace engine_tests
