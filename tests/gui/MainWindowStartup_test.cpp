// Start-up as the user sees it, the previous-run line, the clocks and quitting.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "app/ProgramText.h"
#include "common/Messages.h"
#include "common/PreviousRunRecord.h"
#include "common/VersionText.h"
#include "gui/widgets/ButtonRelease.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::MainWindowHarness;

std::string Shown(const QLabel* label) {
  return label->text().toStdString();
}

TEST(MainWindowStartup, ShowsTheWindowAsAFreshStartHasIt) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();

  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle().toStdString(),
            harness.Text(msg::kProgramName) + " " + common::ProgramVersionText());
  EXPECT_EQ(window.strProgramTextFile, "qmb.dat");
  EXPECT_TRUE(window.blnStartupCompleted);
  EXPECT_FALSE(window.blnScheduledTask);
  EXPECT_TRUE(window.blnSetupJustStored);
  EXPECT_EQ(window.intTicksSinceSetupStored, 0);
  EXPECT_TRUE(window.Clock->isActive());
  EXPECT_EQ(window.Clock->interval(), 1000);

  // Shown: the menu, the folder boxes, the options, the warning, the previous run.
  EXPECT_TRUE(window.fraMenu->isVisible());
  EXPECT_TRUE(window.txbDirectory[0]->isVisible());
  EXPECT_TRUE(window.cboModifiedSince->isVisible());
  EXPECT_TRUE(window.chkSaveSetupOnQuit->isVisible());
  EXPECT_TRUE(window.lblPreviousRun->isVisible());
  EXPECT_TRUE(window.lblWarningReFilesInUse[0]->isVisible());
  EXPECT_EQ(Shown(window.lblWarningReFilesInUse[0]),
            "Some applications and system programs restrict access to files they are using. "
            "If possible, close any program which is using a file to be backed up before "
            "performing a backup operation.");
  // Hidden until they apply.
  EXPECT_FALSE(window.fraCopyright->isVisible());
  EXPECT_FALSE(window.txbSetupFile->isVisible());
  // With no source the introduction stands where the source's details will go.
  EXPECT_TRUE(window.lblIntro->isVisible());
  EXPECT_EQ(window.lblIntro->text(), WidgetText(harness.Text(msg::kIntroduction)));
  EXPECT_FALSE(window.chkIncludeSubfolders->isVisible());
  EXPECT_FALSE(window.chkExcludeFilesInSourceFolder->isVisible());
  EXPECT_FALSE(window.fraSetup->isVisible());
  EXPECT_FALSE(window.fraSaveSetup->isVisible());
  // No report to show yet; the source display enables choosing subfolders and listing,
  // which tell the user to pick a source first.
  EXPECT_FALSE(window.cmdReportScreen->isEnabled());
  EXPECT_TRUE(window.cmdSelectSubfolders->isEnabled());
  EXPECT_TRUE(window.cmdListSubFolders->isEnabled());
  EXPECT_TRUE(window.cmdBackupModifiedFiles->isEnabled());

  EXPECT_EQ(window.strRecycleBinNames,
            (std::array<std::string, 4>{"", "RECYCLED", "RECYCLER", "$RECYCLE.BIN"}));
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

TEST(MainWindowStartup, GivesFontsAndColoursByKindOfControl) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();

  for (QWidget* control : std::initializer_list<QWidget*>{
           window.fraMenu, window.cmdQuit, window.chkPauseAfterFirstCopy, window.lblSkipFilepaths,
           window.cboModifiedSince})
    EXPECT_EQ(control->font().family(), "Arial") << control->metaObject()->className();
  EXPECT_NE(window.txbExcludedFilepaths->font().family(), "Arial");

  const QColor green(224, 247, 228);
  for (QWidget* control : std::initializer_list<QWidget*>{
           &window, window.fraMenu, window.lblPreviousRun, window.chkSaveSetupOnQuit})
    EXPECT_EQ(control->palette().color(control->backgroundRole()), green)
        << control->metaObject()->className();
  EXPECT_NE(window.txbDirectory[0]->palette().color(QPalette::Base), green);
}

TEST(MainWindowStartup, PlacesTheWindowBelowTheTopWithRoomUnderTheMenu) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();

  EXPECT_EQ(window.y(), 20);  // 300 twips
  const QRect menu = window.fraMenu->geometry();
  EXPECT_EQ(window.height(), menu.y() + menu.height() + 60);  // 900 twips
  // The arranged labels: the warning beside the report button's row, in the
  // modified-since list's column; the previous-run line on the subfolder box's row.
  EXPECT_EQ(window.lblWarningReFilesInUse[0]->x(), window.cboModifiedSince->x());
  EXPECT_EQ(window.lblWarningReFilesInUse[0]->y(), (window.cmdReportScreen->y() * 15 + 100) / 15);
  EXPECT_EQ(window.lblPreviousRun->y(), (window.chkIncludeSubfolders->y() * 15 + 60) / 15);
  EXPECT_LE(window.lblWarningReFilesInUse[0]->geometry().right(), window.width());
}

TEST(MainWindowStartup, PreviousRunLineIsEmptyFirstThenShowsTheFirstStartsTime) {
  MainWindowHarness first;
  first.Load();
  EXPECT_EQ(Shown(first.window().lblPreviousRun), "");
  const auto key =
      std::make_pair(first.Text(msg::kRecordKeyPath), first.Text(msg::kPreviousRunValueName));
  ASSERT_EQ(first.records.values.count(key), 1u);
  EXPECT_EQ(first.records.values[key], common::StartTimeText(first.clock.now));

  MainWindowHarness second;
  second.records = first.records;
  second.clock.now = first.clock.now + 3600;
  second.Load();
  EXPECT_EQ(Shown(second.window().lblPreviousRun), second.Text(msg::kPreviousRunValueName) + ": " +
                                                       common::StartTimeText(first.clock.now));
  EXPECT_EQ(second.records.values[key], common::StartTimeText(second.clock.now));
}

TEST(MainWindowStartup, UnreadableRecordLeavesThePreviousRunLineEmptyAndSaysNothing) {
  MainWindowHarness harness;
  harness.records
      .values[{harness.Text(msg::kRecordKeyPath), harness.Text(msg::kPreviousRunValueName)}] =
      "01/02/2024 at 10:00:00";
  harness.records.failReads = true;
  harness.records.failWrites = true;
  harness.Load();
  EXPECT_EQ(Shown(harness.window().lblPreviousRun), "");
  EXPECT_TRUE(harness.window().lblPreviousRun->isVisible());
}

// --- Clocks ---------------------------------------------------------------------

TEST(MainWindowClock, ShowsTheSkipListsClearButtonOnlyWithASkipList) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  harness.Tick();
  EXPECT_FALSE(window.cmdClearFolder[2]->isVisible());
  window.txbExcludedFilepaths->setText("tmp");
  harness.Tick();
  EXPECT_TRUE(window.cmdClearFolder[2]->isVisible());
}

TEST(MainWindowClock, GivesTheSetupFileBoxAToolTipFrom61Characters) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  SetPath(window.txbSetupFile, "/" + std::string(59, 'a'));  // 60 characters
  harness.Tick();
  EXPECT_TRUE(window.txbSetupFile->toolTip().isEmpty());
  SetPath(window.txbSetupFile, "/" + std::string(60, 'a'));
  harness.Tick();
  EXPECT_EQ(window.txbSetupFile->toolTip(), window.txbSetupFile->text());
}

// --- Quitting -------------------------------------------------------------------

TEST(MainWindowQuit, SavesTheSetupOnlyWhenAskedAndNotWithin11TicksOfStoringIt) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  window.chkSaveSetupOnQuit->setChecked(true);
  harness.Tick(10);
  EXPECT_TRUE(window.blnSetupJustStored);
  EXPECT_FALSE(window.SetupToBeSavedOnQuit());
  harness.Tick();
  EXPECT_FALSE(window.blnSetupJustStored);
  EXPECT_TRUE(window.SetupToBeSavedOnQuit());

  window.chkSaveSetupOnQuit->setChecked(false);
  EXPECT_FALSE(window.SetupToBeSavedOnQuit());
}

TEST(MainWindowQuit, ReleaseOverQuitEndsTheProgramUnlessReleasesAreIgnored) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();

  window.StartIgnoringMouseUp();
  testing_support::ReleaseMouseOver(window.cmdQuit);
  EXPECT_TRUE(window.isVisible());

  window.findChild<gui::ButtonRelease*>()->StopIgnoring();
  testing_support::PressKey(window.cmdQuit, Qt::Key_Space);
  EXPECT_TRUE(window.isVisible());

  testing_support::ReleaseMouseOver(window.cmdQuit, Qt::RightButton);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
