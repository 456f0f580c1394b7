// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows once a run is over: the target's lines and
// whether "Display report screen" offers the report that is there.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "common/Messages.h"
#include "gui/main/FolderPanel.h"
#include "platform/qt/WidgetText.h"
#include "tests/gui/main/OperationsWindow.h"
#include "tests/support/qt/FindControl.h"

namespace {

using testing_support::Find;
using testing_support::OperationsWindow;
using testing_support::Press;

// A source with one included subfolder, and the folders shown as the folder
// buttons and the selection window leave them.
void ShowFolders(OperationsWindow& w) {
  w.tree.File("src/a.txt", "alpha");
  w.tree.File("src/sub/b.txt", "bravo");
  w.SetFolders(w.tree.Path("src"), w.tree.Path("tgt"));
  AddPathItem(w.Get<QComboBox>("cboIncludedFolders"), "sub");
  testing_support::PartOf<gui::FolderPanel>(w.main()).RefreshSourceFolderDisplay();
  testing_support::PartOf<gui::FolderPanel>(w.main()).RefreshTargetFolderDisplay();
}

// The line says the target is empty whenever it is; that it is not empty is
// said at start-up only, so after a run into a full target the line is gone.
TEST(AfterRun, TheTargetsLineTellsAnEmptyTargetAfterEveryRun) {
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty target" : "target with a file");
    OperationsWindow w;
    w.tree.Folder("tgt");
    if (!empty) w.tree.File("tgt/a.txt", "alpha");
    ShowFolders(w);
    const QLabel* line = w.Get<QLabel>("lblTargetFolderIsEmpty");
    EXPECT_EQ(line->isVisible(), empty);
    Press(w.Get("cmdListSubFolders"));
    ASSERT_GT(w.report().Sink().ReportLength(), 0);

    EXPECT_EQ(line->isVisible(), empty);
    if (empty) {
      EXPECT_EQ(ProgramText(line->text()), w.Text(msg::kTargetFolderIsEmpty));
    }
    EXPECT_TRUE(w.Get<QLabel>("lblFreeSpace")->isVisible());
  }
}

// The button follows the report at the end of every run, not only at the next
// tick of the refresh timer: a tick during the run, or a source display
// refreshed during it, left it disabled over a report that held text.
TEST(AfterRun, DisplayReportScreenIsEnabledAsSoonAsARunEndsOverAReport) {
  OperationsWindow w;
  w.tree.File("tgt/a.txt", "alpha");
  ShowFolders(w);
  QPushButton* reportScreen = w.Get("cmdReportScreen");

  // The timer ticks while the check writes its summary.
  w.events.When([&w] { return w.runner().Run().blnDisplayingSummary; },
                [&w] { w.main().RefreshEverySecond(); });
  Press(w.Get("cmdCheckBackupState"));
  ASSERT_TRUE(w.events.AllStepsDone());
  ASSERT_GT(w.report().Sink().ReportLength(), 0);
  EXPECT_TRUE(reportScreen->isEnabled());

  // The next check finds the source gone and, on Yes, clears it: the run ends
  // at its checks, and the last report is still there to be shown.
  Find<QPushButton>(w.report(), "cmdCancelClose")->click();
  std::filesystem::remove_all(w.tree.Path("src"));
  w.prompts.Yes();
  Press(w.Get("cmdCheckBackupState"));
  EXPECT_EQ(w.prompts.Last().text,
            w.Text(msg::kSourceNotFound) + "\r\n\r\n" + w.Text(msg::kAskClearSource));
  EXPECT_GT(w.report().Sink().ReportLength(), 0);
  EXPECT_TRUE(reportScreen->isEnabled());
}

}  // namespace
