// SPDX-License-Identifier: GPL-3.0-or-later
// The setup fields in the window: reading, writing and clearing a setup, the
// snapshot, and the rules applied while the user edits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>

#include "common/Messages.h"
#include "common/text/Text.h"
#include "gui/main/SetupFiles.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupModel.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::Find;
using testing_support::MainWindowHarness;
using testing_support::PartOf;

setup::Setup FullSetup() {
  setup::Setup setup;
  setup.sourceFolder = "/home/ann/Docs\xff/";  // not UTF-8: the bytes must survive
  setup.targetFolder = "/media/usb/";
  setup.includedFolders = {"Letters", "Photos \xe9t\xe9"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  setup.excludeFilesInSourceFolder = setup::CheckBox::Grey;  // grey, as a setup file may have it
  setup.fileExtension = "doc";
  setup.excludedFilepaths = "tmp, cache";
  setup.modifiedSince = 3;
  setup.pauseAfterFirstCopy = setup::CheckBox::Ticked;
  setup.saveSetupOnQuit = setup::CheckBox::Ticked;
  return setup;
}

TEST(SetupFields, WriteThenReadGivesTheSameSetup) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  const setup::Setup setup = FullSetup();
  window.WriteSetup(setup);
  EXPECT_EQ(window.ReadSetup(), setup);
  EXPECT_EQ(Find<QComboBox>(window, "cboIncludedFolders")->count(), 2);
  EXPECT_EQ(Find<QComboBox>(window, "cboIncludedFolders")->currentIndex(), -1);
}

TEST(SetupFields, ClearSetupGivesTheDefaultsAndHidesWhatNoLongerApplies) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  window.WriteSetup(FullSetup());
  Find<QCheckBox>(window, "chkIncludeSubfolders")->show();
  Find<QCheckBox>(window, "chkExcludeFilesInSourceFolder")->show();
  Find<QGroupBox>(window, "fraSaveSetup")->show();
  Find<QGroupBox>(window, "fraMenu")->setEnabled(false);
  Find<QCheckBox>(window, "chkPauseAfterFirstCopy")->setEnabled(false);

  window.CurrentSetup().ClearSetup();
  EXPECT_EQ(window.ReadSetup(), setup::Setup{});
  EXPECT_EQ(Find<QComboBox>(window, "cboIncludedFolders")->count(), 0);
  EXPECT_FALSE(Find<QCheckBox>(window, "chkIncludeSubfolders")->isVisible());
  EXPECT_FALSE(Find<QCheckBox>(window, "chkExcludeFilesInSourceFolder")->isVisible());
  EXPECT_FALSE(Find<QGroupBox>(window, "fraSaveSetup")->isVisible());
  EXPECT_TRUE(Find<QGroupBox>(window, "fraMenu")->isEnabled());
  EXPECT_TRUE(Find<QCheckBox>(window, "chkPauseAfterFirstCopy")->isEnabled());
  EXPECT_TRUE(Find<QGroupBox>(window, "fraCopyright")->isVisible());  // the lower area is back
}

TEST(SetupFields, StartUpTakesTheSnapshotOfTheSetupInTheWindow) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  const gui::SetupFiles& setupFiles = PartOf<gui::SetupFiles>(window);
  EXPECT_EQ(setupFiles.Snapshot(), setup::Setup{});

  window.WriteSetup(FullSetup());
  window.CurrentSetup().RememberSetup();
  EXPECT_EQ(setupFiles.Snapshot(), FullSetup());

  // The snapshot's pause choice is also the one unticking the suppress box gives back.
  QCheckBox* suppress = Find<QCheckBox>(window, "chkSuppressDetailedReports");
  suppress->click();  // takes the pause away, keeping it to give back
  window.CurrentSetup().RememberSetup();
  EXPECT_EQ(setupFiles.Snapshot().pauseAfterFirstCopy, setup::CheckBox::Clear);
  suppress->click();
  EXPECT_EQ(gui::CheckValue(Find<QCheckBox>(window, "chkPauseAfterFirstCopy")),
            setup::CheckBox::Clear);
}

TEST(SetupFields, ModifiedSinceListHasFiveChoicesWithTheirAges) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  const QComboBox* list = Find<QComboBox>(window, "cboModifiedSince");
  ASSERT_EQ(list->count(), 5);
  const int texts[] = {msg::kAtAnyTime, msg::kInLast2Days, msg::kInLastWeek, msg::kInLast2Weeks};
  const int ages[] = {-1, 2, 6, 13, 27};
  for (int i = 0; i < 5; ++i) {
    const std::string expected = i < 4
                                     ? harness.Text(texts[i])
                                     : text::ReplaceAll(harness.Text(msg::kInLast2Weeks), "2", "4");
    EXPECT_EQ(list->itemText(i).toStdString(), expected);
    EXPECT_EQ(list->itemData(i).toInt(), ages[i]);
  }
  EXPECT_EQ(list->currentIndex(), 0);
}

struct ExtensionCase {
  const char* typed;
  const char* left;
  bool message;
};

TEST(FileExtensionBox, KeepsLettersAndWildcardsInLowerCaseAndTellsWhenTheLengthIsOff) {
  const ExtensionCase cases[] = {
      {"MP3", "mp", false},       {"*.*", "", true},
      {"a", "a", true},           {"JPEG", "jpeg", false},
      {"htm?", "htm?", false},    {"\xc3\x84\xc3\x96", "\xc3\xa4\xc3\xb6", false},
      {"abcdef", "abcdef", true},
  };
  for (const ExtensionCase& c : cases) {
    MainWindowHarness harness;
    gui::MainWindow& window = harness.Load();
    if (c.message) harness.prompts.Ok();
    testing_support::TypeAndLeave(Find<QLineEdit>(window, "txbFileExtension"), c.typed);
    EXPECT_EQ(TextOf(Find<QLineEdit>(window, "txbFileExtension")), c.left) << c.typed;
    if (c.message) {
      EXPECT_EQ(harness.prompts.Last().text,
                "A file extension must consist of from 2 to 5 letters\r\n"
                "(optionally with wildcards '*' and '?')");
      EXPECT_EQ(harness.prompts.Last().title, "File extension");
      EXPECT_EQ(harness.prompts.Last().icon, platform::Icon::Information);
    }
  }
}

TEST(FileExtensionBox, IsLeftAloneWhenEmptyOrWhenAnotherWindowTakesTheFocus) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  testing_support::TypeAndLeave(Find<QLineEdit>(window, "txbFileExtension"), "");
  Find<QLineEdit>(window, "txbFileExtension")->setText("a");
  QFocusEvent toAnotherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(Find<QLineEdit>(window, "txbFileExtension"), &toAnotherWindow);
  EXPECT_TRUE(harness.prompts.Asked().empty());
  EXPECT_EQ(TextOf(Find<QLineEdit>(window, "txbFileExtension")), "a");
}

TEST(SkipListBox, GetsItsTextAsToolTipWhenLongerThan70Characters) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  std::string seventy;
  for (int i = 0; i < 70; ++i) seventy += "\xc3\xa9";  // 70 characters, 140 bytes
  testing_support::TypeAndLeave(Find<QLineEdit>(window, "txbExcludedFilepaths"), seventy);
  EXPECT_TRUE(Find<QLineEdit>(window, "txbExcludedFilepaths")->toolTip().isEmpty());
  testing_support::TypeAndLeave(Find<QLineEdit>(window, "txbExcludedFilepaths"), seventy + ",");
  EXPECT_EQ(Find<QLineEdit>(window, "txbExcludedFilepaths")->toolTip(),
            Find<QLineEdit>(window, "txbExcludedFilepaths")->text());
}

TEST(SuppressDetailedReport, TakesAwayThePauseAndGivesItBack) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  QCheckBox* pause = Find<QCheckBox>(window, "chkPauseAfterFirstCopy");
  QCheckBox* suppress = Find<QCheckBox>(window, "chkSuppressDetailedReports");

  pause->click();
  suppress->click();
  EXPECT_EQ(gui::CheckValue(pause), setup::CheckBox::Clear);
  EXPECT_FALSE(pause->isEnabled());
  suppress->click();
  EXPECT_EQ(gui::CheckValue(pause), setup::CheckBox::Ticked);
  EXPECT_TRUE(pause->isEnabled());

  pause->click();  // now clear before suppressing: it stays clear
  suppress->click();
  suppress->click();
  EXPECT_EQ(gui::CheckValue(pause), setup::CheckBox::Clear);
  EXPECT_TRUE(pause->isEnabled());
}

TEST(SuppressDetailedReport, WrittenSetupKeepsItsOwnPauseValue) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  Find<QCheckBox>(window, "chkPauseAfterFirstCopy")->click();
  Find<QCheckBox>(window, "chkSuppressDetailedReports")->click();  // saves the pause as 1

  window.WriteSetup(setup::Setup{});  // clears the suppress box: the saved pause must not return
  EXPECT_EQ(window.ReadSetup(), setup::Setup{});
  EXPECT_TRUE(Find<QCheckBox>(window, "chkPauseAfterFirstCopy")->isEnabled());
}

TEST(GreyCheckBox, BecomesAnOrdinaryOneOnceClicked) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  gui::SetCheckValue(Find<QCheckBox>(window, "chkSaveSetupOnQuit"), setup::CheckBox::Grey);
  Find<QCheckBox>(window, "chkSaveSetupOnQuit")->click();
  EXPECT_EQ(gui::CheckValue(Find<QCheckBox>(window, "chkSaveSetupOnQuit")),
            setup::CheckBox::Ticked);
  Find<QCheckBox>(window, "chkSaveSetupOnQuit")->click();
  EXPECT_EQ(gui::CheckValue(Find<QCheckBox>(window, "chkSaveSetupOnQuit")), setup::CheckBox::Clear);
  Find<QCheckBox>(window, "chkSaveSetupOnQuit")->click();
  EXPECT_EQ(gui::CheckValue(Find<QCheckBox>(window, "chkSaveSetupOnQuit")),
            setup::CheckBox::Ticked);
}

}  // namespace
