// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the user sees it, the previous-run line, the clocks and quitting.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <filesystem>

#include "app/ProgramText.h"
#include "common/Messages.h"
#include "common/PreviousRunRecord.h"
#include "common/VersionText.h"
#include "engine/OutcomeRecord.h"
#include "gui/main/OperationRunner.h"
#include "gui/main/SetupFiles.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/PopUpNotice.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::Find;
using testing_support::MainWindowHarness;
using testing_support::PartOf;

std::string Shown(const QLabel* label) {
  return label->text().toStdString();
}

TEST(MainWindowStartup, ShowsTheWindowAsAFreshStartHasIt) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();

  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle().toStdString(),
            harness.Text(msg::kProgramName) + " " + common::ProgramVersionText());
  EXPECT_FALSE(PartOf<gui::OperationRunner>(window).Run().blnScheduledTask);
  EXPECT_TRUE(PartOf<gui::SetupFiles>(window).SetupJustStored());
  const QTimer* refresh = Find<QTimer>(window, "refreshTimer");
  EXPECT_TRUE(refresh->isActive());
  EXPECT_EQ(refresh->interval(), 1000);

  // Shown: the menu, the folder boxes, the options, the warning, the previous run.
  EXPECT_TRUE(Find<QGroupBox>(window, "fraMenu")->isVisible());
  EXPECT_TRUE(Find<QLineEdit>(window, "txbDirectory(0)")->isVisible());
  EXPECT_TRUE(Find<QComboBox>(window, "cboModifiedSince")->isVisible());
  EXPECT_TRUE(Find<QCheckBox>(window, "chkSaveSetupOnQuit")->isVisible());
  EXPECT_TRUE(Find<QLabel>(window, "lblPreviousRun")->isVisible());
  EXPECT_TRUE(Find<QLabel>(window, "lblWarningReFilesInUse(0)")->isVisible());
  EXPECT_EQ(Shown(Find<QLabel>(window, "lblWarningReFilesInUse(0)")),
            "Some applications and system programs restrict access to files they are using. "
            "If possible, close any program which is using a file to be backed up before "
            "performing a backup operation.");
  // Hidden until they apply.
  EXPECT_FALSE(Find<QGroupBox>(window, "fraCopyright")->isVisible());
  EXPECT_FALSE(Find<QLineEdit>(window, "txbSetupFile")->isVisible());
  // With no source the introduction stands where the source's details will go.
  EXPECT_TRUE(Find<QLabel>(window, "lblIntro")->isVisible());
  EXPECT_EQ(Find<QLabel>(window, "lblIntro")->text(), WidgetText(harness.Text(msg::kIntroduction)));
  EXPECT_FALSE(Find<QCheckBox>(window, "chkIncludeSubfolders")->isVisible());
  EXPECT_FALSE(Find<QCheckBox>(window, "chkExcludeFilesInSourceFolder")->isVisible());
  EXPECT_FALSE(Find<QGroupBox>(window, "fraSetup")->isVisible());
  EXPECT_FALSE(Find<QGroupBox>(window, "fraSaveSetup")->isVisible());
  // No report to show yet; the source display enables choosing subfolders and listing,
  // which tell the user to pick a source first.
  EXPECT_FALSE(Find<QPushButton>(window, "cmdReportScreen")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(window, "cmdSelectSubfolders")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(window, "cmdListSubFolders")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(window, "cmdBackupModifiedFiles")->isEnabled());

  EXPECT_TRUE(harness.prompts.Asked().empty());
}

TEST(MainWindowStartup, GivesFontsAndColoursByKindOfControl) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();

  for (QWidget* control : std::initializer_list<QWidget*>{
           Find<QGroupBox>(window, "fraMenu"), Find<QPushButton>(window, "cmdQuit"),
           Find<QCheckBox>(window, "chkPauseAfterFirstCopy"),
           Find<QLabel>(window, "lblSkipFilepaths"), Find<QComboBox>(window, "cboModifiedSince")})
    EXPECT_EQ(control->font().family(), "Arial") << control->metaObject()->className();
  EXPECT_NE(Find<QLineEdit>(window, "txbExcludedFilepaths")->font().family(), "Arial");

  const QColor green(224, 247, 228);
  for (QWidget* control : std::initializer_list<QWidget*>{
           &window, Find<QGroupBox>(window, "fraMenu"), Find<QLabel>(window, "lblPreviousRun"),
           Find<QCheckBox>(window, "chkSaveSetupOnQuit")})
    EXPECT_EQ(control->palette().color(control->backgroundRole()), green)
        << control->metaObject()->className();
  EXPECT_NE(Find<QLineEdit>(window, "txbDirectory(0)")->palette().color(QPalette::Base), green);
}

TEST(MainWindowStartup, PlacesTheWindowBelowTheTopWithRoomUnderTheMenu) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();

  EXPECT_EQ(window.y(), 20);  // 300 twips
  const QRect menu = Find<QGroupBox>(window, "fraMenu")->geometry();
  EXPECT_EQ(window.height(), menu.y() + menu.height() + 60);  // 900 twips
  // The arranged labels: the warning beside the report button's row, in the
  // modified-since list's column; the previous-run line on the subfolder box's row.
  EXPECT_EQ(Find<QLabel>(window, "lblWarningReFilesInUse(0)")->x(),
            Find<QComboBox>(window, "cboModifiedSince")->x());
  EXPECT_EQ(Find<QLabel>(window, "lblWarningReFilesInUse(0)")->y(),
            (Find<QPushButton>(window, "cmdReportScreen")->y() * 15 + 100) / 15);
  EXPECT_EQ(Find<QLabel>(window, "lblPreviousRun")->y(),
            (Find<QCheckBox>(window, "chkIncludeSubfolders")->y() * 15 + 60) / 15);
  EXPECT_LE(Find<QLabel>(window, "lblWarningReFilesInUse(0)")->geometry().right(), window.width());
}

TEST(MainWindowStartup, PreviousRunLineIsEmptyFirstThenShowsTheFirstStartsTime) {
  MainWindowHarness first;
  first.Load();
  EXPECT_EQ(Shown(Find<QLabel>(first.window(), "lblPreviousRun")), "");
  const auto key =
      std::make_pair(first.Text(msg::kRecordKeyPath), first.Text(msg::kPreviousRunValueName));
  ASSERT_EQ(first.records.values.count(key), 1u);
  EXPECT_EQ(first.records.values[key], common::StartTimeText(first.clock.now));

  MainWindowHarness second;
  second.records = first.records;
  second.clock.now = first.clock.now + 3600;
  second.Load();
  EXPECT_EQ(
      Shown(Find<QLabel>(second.window(), "lblPreviousRun")),
      second.Text(msg::kPreviousRunValueName) + ": " + common::StartTimeText(first.clock.now));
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
  EXPECT_EQ(Shown(Find<QLabel>(harness.window(), "lblPreviousRun")), "");
  EXPECT_TRUE(Find<QLabel>(harness.window(), "lblPreviousRun")->isVisible());
}

// Texts from outside the program (a folder's name, a stored record) that read
// like markup are shown as they are: a label left to guess would take the
// first line for HTML when it holds a known tag.
TEST(MainWindowStartup, NamesThatLookLikeMarkupAreShownAsTheyAre) {
  testing_support::TestTree tree;
  MainWindowHarness harness;
  const std::string name = "<b>draft</b> <i>one";
  setup::Setup last;
  last.sourceFolder = tree.Folder("source") + "/";
  last.targetFolder = tree.Folder(name) + "/";
  harness.WriteLastRun(last);
  platform::FsError error;
  ASSERT_TRUE(engine::WriteOutcome(harness.fs, engine::OutcomeFolder(),
                                   {last.targetFolder, harness.clock.now, "x", 0, ""}, error));
  const std::string previous = name + " 01/02/2024 at 10:00:00";
  harness.records
      .values[{harness.Text(msg::kRecordKeyPath), harness.Text(msg::kPreviousRunValueName)}] =
      previous;
  gui::MainWindow& window = harness.Load();

  const struct {
    const char* label;
    std::string shows;  // the outside text the label holds
  } rows[] = {
      {"lblOverdueBackup", tree.Path(name)},
      {"lblPreviousRun", previous},
  };
  for (const auto& row : rows) {
    const QLabel* label = Find<QLabel>(window, row.label);
    EXPECT_TRUE(label->isVisible()) << row.label;
    EXPECT_TRUE(label->text().contains(WidgetText(row.shows))) << row.label;
    const bool rendered =
        label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    EXPECT_FALSE(rendered) << row.label << " renders " << Shown(label);
  }
}

// --- Clocks ---------------------------------------------------------------------

TEST(MainWindowClock, ShowsTheSkipListsClearButtonOnlyWithASkipList) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  harness.Tick();
  EXPECT_FALSE(Find<QPushButton>(window, "cmdClearFolder(2)")->isVisible());
  Find<QLineEdit>(window, "txbExcludedFilepaths")->setText("tmp");
  harness.Tick();
  EXPECT_TRUE(Find<QPushButton>(window, "cmdClearFolder(2)")->isVisible());
}

TEST(MainWindowClock, GivesTheSetupFileBoxAToolTipFrom61Characters) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  SetPath(Find<QLineEdit>(window, "txbSetupFile"), "/" + std::string(59, 'a'));  // 60 characters
  harness.Tick();
  EXPECT_TRUE(Find<QLineEdit>(window, "txbSetupFile")->toolTip().isEmpty());
  SetPath(Find<QLineEdit>(window, "txbSetupFile"), "/" + std::string(60, 'a'));
  harness.Tick();
  EXPECT_EQ(Find<QLineEdit>(window, "txbSetupFile")->toolTip(),
            Find<QLineEdit>(window, "txbSetupFile")->text());
}

// --- Quitting -------------------------------------------------------------------

TEST(MainWindowQuit, SavesTheSetupOnlyWhenAskedAndNotWithin11TicksOfStoringIt) {
  const struct {
    int ticks;
    bool saveOnQuit;
    bool saved;
  } cases[] = {{10, true, false}, {11, true, true}, {11, false, false}};
  for (const auto& c : cases) {
    MainWindowHarness harness;
    gui::MainWindow& window = harness.Load();
    const gui::SetupFiles& setupFiles = PartOf<gui::SetupFiles>(window);
    Find<QCheckBox>(window, "chkSaveSetupOnQuit")->setChecked(c.saveOnQuit);
    harness.Tick(c.ticks);
    EXPECT_EQ(setupFiles.SetupJustStored(), c.ticks <= 10);
    // The "Setup saved" notice closes as soon as it is up.
    QTimer::singleShot(0, &window, [&window] {
      if (auto* notice = window.findChild<gui::PopUpNotice*>()) notice->Timer1_Timer();
    });
    testing_support::ReleaseMouseOver(Find<QPushButton>(window, "cmdQuit"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(std::filesystem::exists(setupFiles.LastRunSetupFile()), c.saved)
        << c.ticks << " ticks, save on quit " << c.saveOnQuit;
  }
}

TEST(MainWindowQuit, ReleaseOverQuitEndsTheProgramUnlessReleasesAreIgnored) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();

  window.findChild<gui::ButtonRelease*>()->IgnoreReleasesFor(1000);
  testing_support::ReleaseMouseOver(Find<QPushButton>(window, "cmdQuit"));
  EXPECT_TRUE(window.isVisible());

  window.findChild<gui::ButtonRelease*>()->StopIgnoring();
  testing_support::PressKey(Find<QPushButton>(window, "cmdQuit"), Qt::Key_Space);
  EXPECT_TRUE(window.isVisible());

  testing_support::ReleaseMouseOver(Find<QPushButton>(window, "cmdQuit"), Qt::RightButton);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
