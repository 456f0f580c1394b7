// Where the focus goes, and the hint on the folder boxes.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/WidgetText.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::MainWindowHarness;

TEST(FocusNextStep, LeadsFromTheSourceToTheTargetToTheBackUp) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  EXPECT_EQ(window.focusWidget(), window.cmdSpecifyDirectory[0]);

  SetPath(window.txbDirectory[0], "/data/");
  window.FocusNextStep();
  EXPECT_EQ(window.focusWidget(), window.cmdSpecifyDirectory[1]);

  SetPath(window.txbDirectory[1], "/media/usb/");
  window.FocusNextStep();
  EXPECT_EQ(window.focusWidget(), window.cmdBackupModifiedFiles);
}

TEST(FocusNextStep, LeavesTheFocusAloneWhileTheMenuIsDisabledOrTheButtonIs) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  SetPath(window.txbDirectory[0], "/data/");
  SetPath(window.txbDirectory[1], "/media/usb/");

  window.fraMenu->setEnabled(false);
  QWidget* before = window.focusWidget();
  window.FocusNextStep();
  EXPECT_EQ(window.focusWidget(), before);

  window.fraMenu->setEnabled(true);
  window.cmdBackupModifiedFiles->setEnabled(false);
  before = window.focusWidget();
  window.FocusNextStep();
  EXPECT_EQ(window.focusWidget(), before);
  EXPECT_NE(before, window.cmdBackupModifiedFiles);
}

TEST(FocusFollowsTheMouse, OverAnEnabledMenuButtonButNotADisabledOne) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  testing_support::MouseEnters(window.cmdHelp);
  EXPECT_EQ(window.focusWidget(), window.cmdHelp);
  testing_support::MouseEnters(window.cmdReportScreen);  // disabled: no report yet
  EXPECT_EQ(window.focusWidget(), window.cmdHelp);
  testing_support::MouseEnters(window.cmdSpecifyDirectory[1]);
  EXPECT_EQ(window.focusWidget(), window.cmdSpecifyDirectory[1]);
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
    testing_support::ReleaseMouseOver(window.txbDirectory[c.index]);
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
  window.StartIgnoringMouseUp();
  testing_support::ReleaseMouseOver(window.txbDirectory[1]);
  EXPECT_TRUE(harness.prompts.Asked().empty());
  EXPECT_TRUE(window.txbDirectory[1]->isReadOnly());
}

}  // namespace
