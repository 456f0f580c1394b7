// SPDX-License-Identifier: GPL-3.0-or-later
// The included-subfolder list from the main window: filled through the
// selection window, emptied with Remove, and the three Clear buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "common/Messages.h"
#include "gui/main/FolderPanel.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/select/SubfolderSelectionWindow.h"
#include "gui/widgets/Mnemonics.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::Find;
using testing_support::ReleaseMouseOver;

// A loaded window with the source Src (Docs, Music and Photos, each holding a
// file) and the target Dst.
class IncludedFolders : public testing::Test {
 protected:
  IncludedFolders() {
    for (const char* name : {"Docs", "Music", "Photos"})
      tree.File(std::string("Src/") + name + "/f.txt", "f");
    tree.Folder("Dst");
    window.Form_Load();
  }

  void ShowSetup(const std::vector<std::string>& included) {
    setup::Setup setup;
    setup.sourceFolder = tree.Path("Src/");
    setup.targetFolder = tree.Path("Dst/");
    setup.includedFolders = included;
    setup.excludedFilepaths = "tmp";
    window.WriteSetup(setup);
    folders.RefreshSourceFolderDisplay();
    folders.RefreshTargetFolderDisplay();
  }
  std::vector<std::string> Included() const { return window.ReadSetup().includedFolders; }
  std::string SubfolderLine() const {
    return ProgramText(Find<QLabel>(window, "lblNumSubfolders")->text());
  }

  // Acts on the selection window once it has read the disk; the window runs
  // its own event loop, so a repeating timer waits for it.
  void OnSelectionWindow(std::function<void(gui::SubfolderSelectionWindow&)> action) {
    user.setInterval(0);
    QObject::connect(&user, &QTimer::timeout, [this, action = std::move(action)] {
      auto* selection = window.findChild<gui::SubfolderSelectionWindow*>();
      if (selection == nullptr || !selection->isVisible() || selection->chkSubfolder().empty())
        return;
      user.stop();
      action(*selection);
    });
    user.start();
  }

  testing_support::MainWindowHarness harness;
  gui::MainWindow& window = harness.window();
  gui::FolderPanel& folders = testing_support::PartOf<gui::FolderPanel>(window);
  testing_support::TestTree tree;
  QTimer user;
};

TEST_F(IncludedFolders, TheSelectionWindowOpensBelowTheListButtonAndItsChoiceFillsTheList) {
  ShowSetup({"Docs"});
  std::vector<bool> ticked;
  QPoint place;
  int width = 0;
  OnSelectionWindow([&](gui::SubfolderSelectionWindow& selection) {
    for (const QCheckBox* box : selection.chkSubfolder()) ticked.push_back(box->isChecked());
    place = selection.pos();
    width = selection.width();
    selection.chkSubfolder()[1]->click();  // Music
    selection.Controls().cmdAccept->click();
  });
  ReleaseMouseOver(Find<QPushButton>(window, "cmdSelectSubfolders"));

  EXPECT_EQ(ticked, (std::vector<bool>{true, false, false}));  // Docs, ticked in advance
  using namespace gui::design;
  const int left = twips::Left(&window) + kMenuLeft + 40;
  const int top = twips::Top(&window) + kMenuTop + kListTop + 600;
  EXPECT_EQ(place, QPoint(platform::TwipsToPixels(left), platform::TwipsToPixels(top)));
  EXPECT_EQ(width,
            platform::TwipsToPixels(twips::Left(&window) + twips::Width(&window) - left - 150));
  EXPECT_EQ(Included(), (std::vector<std::string>{"Docs", "Music"}));
  EXPECT_EQ(SubfolderLine(), "There are 3 subfolders, 2 selected");
  EXPECT_TRUE(Find<QComboBox>(window, "cboIncludedFolders")->isVisible());
  EXPECT_TRUE(Find<QPushButton>(window, "cmdRemoveSubfolder")->isVisible());
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

TEST_F(IncludedFolders, CancelLeavesTheListAsItWas) {
  ShowSetup({"Docs"});
  OnSelectionWindow([](gui::SubfolderSelectionWindow& selection) {
    selection.Controls().cmdSelectDeselectAllSubfolders[1]->click();  // "Select all"
    selection.Controls().cmdCancel->click();
  });
  ReleaseMouseOver(Find<QPushButton>(window, "cmdSelectSubfolders"));

  EXPECT_EQ(Included(), (std::vector<std::string>{"Docs"}));
  EXPECT_EQ(SubfolderLine(), "There are 3 subfolders, 1 selected");
}

TEST_F(IncludedFolders, WithoutASourceTheButtonOnlySaysSo) {
  harness.prompts.Ok();
  ReleaseMouseOver(Find<QPushButton>(window, "cmdSelectSubfolders"));
  ASSERT_EQ(harness.prompts.Asked().size(), 1u);
  EXPECT_EQ(harness.prompts.Last().text, "The source disk or folder must first be specified.");
  EXPECT_EQ(harness.prompts.Last().title, "Select included subfolders");
  EXPECT_EQ(harness.prompts.Last().icon, platform::Icon::Information);
  EXPECT_EQ(window.findChild<gui::SubfolderSelectionWindow*>(), nullptr);
}

TEST_F(IncludedFolders, RemoveTakesTheChosenItemAndSelectsTheFirstOfTheRest) {
  ShowSetup({"Docs", "Music", "Photos"});
  auto* list = Find<QComboBox>(window, "cboIncludedFolders");
  list->setCurrentIndex(1);
  Find<QPushButton>(window, "cmdRemoveSubfolder")->click();
  EXPECT_EQ(Included(), (std::vector<std::string>{"Docs", "Photos"}));
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(SubfolderLine(), "There are 3 subfolders, 2 selected");

  list->setCurrentIndex(-1);  // nothing chosen: nothing happens
  Find<QPushButton>(window, "cmdRemoveSubfolder")->click();
  EXPECT_EQ(Included().size(), 2u);
}

TEST_F(IncludedFolders, RemovingTheLastItemHidesTheListAndSaysNoneSelected) {
  ShowSetup({"Docs"});
  Find<QPushButton>(window, "cmdRemoveSubfolder")->click();
  EXPECT_TRUE(Included().empty());
  EXPECT_EQ(Find<QComboBox>(window, "cboIncludedFolders")->currentIndex(), -1);
  EXPECT_FALSE(Find<QComboBox>(window, "cboIncludedFolders")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(window, "cmdRemoveSubfolder")->isVisible());
  EXPECT_EQ(SubfolderLine(), "There are 3 subfolders, none selected");
  EXPECT_EQ(gui::CaptionText(*Find<QPushButton>(window, "cmdListSubFolders")),
            harness.Text(msg::kListFilesInSource));
}

TEST_F(IncludedFolders, TheClearButtonsForgetTheSourceTheTargetAndTheSkipList) {
  ShowSetup({"Docs"});
  for (const char* box : {"txbDirectory(0)", "txbDirectory(1)", "txbExcludedFilepaths"})
    Find<QLineEdit>(window, box)->setToolTip(QStringLiteral("old"));

  Find<QPushButton>(window, "cmdClearFolder(0)")->click();
  EXPECT_EQ(window.ReadSetup().sourceFolder, "");
  EXPECT_EQ(Included(), (std::vector<std::string>{"Docs"}));  // kept, but out of sight
  EXPECT_FALSE(Find<QComboBox>(window, "cboIncludedFolders")->isVisible());
  EXPECT_TRUE(Find<QLabel>(window, "lblIntro")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(window, "cmdClearFolder(0)")->isVisible());

  Find<QPushButton>(window, "cmdClearFolder(1)")->click();
  EXPECT_EQ(window.ReadSetup().targetFolder, "");
  EXPECT_FALSE(Find<QLabel>(window, "lblFreeSpace")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(window, "cmdClearFolder(1)")->isVisible());

  Find<QPushButton>(window, "cmdClearFolder(2)")->click();
  EXPECT_EQ(window.ReadSetup().excludedFilepaths, "");
  for (const char* box : {"txbDirectory(0)", "txbDirectory(1)", "txbExcludedFilepaths"})
    EXPECT_TRUE(Find<QLineEdit>(window, box)->toolTip().isEmpty()) << box;
  harness.Tick();
  EXPECT_FALSE(Find<QPushButton>(window, "cmdClearFolder(2)")->isVisible());
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

}  // namespace
