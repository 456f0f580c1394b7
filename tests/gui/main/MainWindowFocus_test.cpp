// SPDX-License-Identifier: GPL-3.0-or-later
// Where the focus goes, and the hint on the folder boxes.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "gui/widgets/ButtonRelease.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::Find;
using testing_support::MainWindowHarness;

TEST(FocusNextStep, LeadsFromTheSourceToTheTargetToTheBackUp) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  EXPECT_EQ(window.focusWidget(), Find<QPushButton>(window, "cmdSpecifyDirectory(0)"));

  SetPath(Find<QLineEdit>(window, "txbDirectory(0)"), "/data/");
  window.CurrentSetup().FocusNextStep();
  EXPECT_EQ(window.focusWidget(), Find<QPushButton>(window, "cmdSpecifyDirectory(1)"));

  SetPath(Find<QLineEdit>(window, "txbDirectory(1)"), "/media/usb/");
  window.CurrentSetup().FocusNextStep();
  EXPECT_EQ(window.focusWidget(), Find<QPushButton>(window, "cmdBackupModifiedFiles"));
}

TEST(FocusNextStep, LeavesTheFocusAloneWhileTheMenuIsDisabledOrTheButtonIs) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  SetPath(Find<QLineEdit>(window, "txbDirectory(0)"), "/data/");
  SetPath(Find<QLineEdit>(window, "txbDirectory(1)"), "/media/usb/");

  Find<QGroupBox>(window, "fraMenu")->setEnabled(false);
  QWidget* before = window.focusWidget();
  window.CurrentSetup().FocusNextStep();
  EXPECT_EQ(window.focusWidget(), before);

  Find<QGroupBox>(window, "fraMenu")->setEnabled(true);
  Find<QPushButton>(window, "cmdBackupModifiedFiles")->setEnabled(false);
  before = window.focusWidget();
  window.CurrentSetup().FocusNextStep();
  EXPECT_EQ(window.focusWidget(), before);
  EXPECT_NE(before, Find<QPushButton>(window, "cmdBackupModifiedFiles"));
}

TEST(FocusFollowsTheMouse, OverAnEnabledMenuButtonButNotADisabledOne) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  testing_support::MouseEnters(Find<QPushButton>(window, "cmdHelp"));
  EXPECT_EQ(window.focusWidget(), Find<QPushButton>(window, "cmdHelp"));
  testing_support::MouseEnters(
      Find<QPushButton>(window, "cmdReportScreen"));  // disabled: no report yet
  EXPECT_EQ(window.focusWidget(), Find<QPushButton>(window, "cmdHelp"));
  testing_support::MouseEnters(Find<QPushButton>(window, "cmdSpecifyDirectory(1)"));
  EXPECT_EQ(window.focusWidget(), Find<QPushButton>(window, "cmdSpecifyDirectory(1)"));
}

TEST(FolderBoxHint, TellsHowToSpecifyEachFolder) {
  const struct {
    int index;
    const char* text;
  } cases[] = {
      {0, "Specify a source folder by clicking on the 'Source folder' button."},
      {1, "Specify a target folder by clicking on the 'Target folder' button."},
  };
  for (const auto& c : cases) {
    MainWindowHarness harness;
    gui::MainWindow& window = harness.Load();
    harness.prompts.Ok();
    testing_support::ReleaseMouseOver(
        Find<QLineEdit>(window, testing_support::Element("txbDirectory", c.index)));
    ASSERT_EQ(harness.prompts.Asked().size(), 1u);
    EXPECT_EQ(harness.prompts.Last().text, c.text);
    EXPECT_EQ(harness.prompts.Last().title, "How to specify a folder");
    EXPECT_EQ(harness.prompts.Last().icon, platform::Icon::None);
    EXPECT_EQ(harness.prompts.Last().buttons, platform::Buttons::Ok);
  }
}

TEST(FolderBoxHint, StaysQuietWhileButtonReleasesAreIgnored) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  window.findChild<gui::ButtonRelease*>()->IgnoreReleasesFor(1000);
  testing_support::ReleaseMouseOver(Find<QLineEdit>(window, "txbDirectory(1)"));
  EXPECT_TRUE(harness.prompts.Asked().empty());
  EXPECT_TRUE(Find<QLineEdit>(window, "txbDirectory(1)")->isReadOnly());
}

}  // namespace

namespace {

// Tab runs down the menu, then through the folders, the options, the setup-file
// box and the setup menu's buttons, as the controls stand in the design.
TEST(TabOrder, RunsDownTheMenuThenThroughTheRestOfTheWindow) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  QWidget* const first = Find<QPushButton>(window, "cmdSpecifyDirectory(0)");
  std::vector<std::string> order;
  QWidget* widget = first;
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->window() == &window &&
        !widget->objectName().isEmpty())
      order.push_back(widget->objectName().toStdString());
    widget = widget->nextInFocusChain();
  } while (widget != first);
  EXPECT_EQ(order, (std::vector<std::string>{"cmdSpecifyDirectory(0)",
                                             "cmdSpecifyDirectory(1)",
                                             "cmdSelectSubfolders",
                                             "cmdCreateSubFolder",
                                             "cmdListSubFolders",
                                             "cmdCheckBackupState",
                                             "cmdBackupAllFiles",
                                             "cmdBackupModifiedFiles",
                                             "cmdReportScreen",
                                             "cmdSetup",
                                             "cmdHelp",
                                             "cmdQuit",
                                             "cmdClearFolder(0)",
                                             "cmdClearFolder(1)",
                                             "cboIncludedFolders",
                                             "cmdRemoveSubfolder",
                                             "chkIncludeSubfolders",
                                             "chkExcludeFilesInSourceFolder",
                                             "txbFileExtension",
                                             "txbExcludedFilepaths",
                                             "cmdClearFolder(2)",
                                             "cboModifiedSince",
                                             "chkPauseAfterFirstCopy",
                                             "chkSuppressDetailedReports",
                                             "chkSaveSetupOnQuit",
                                             "txbSetupFile",
                                             "cmdLoadSetup",
                                             "cmdSaveSetup",
                                             "cmdClearSetup",
                                             "cmdRestoreSetup",
                                             "cmdKeepSetup",
                                             "cmdSaveSetupForNextRun",
                                             "cmdSaveSetupAsOperationFile",
                                             "cmdSaveSetupInBothWays",
                                             "cmdDontSaveSetup"}));
}

}  // namespace
