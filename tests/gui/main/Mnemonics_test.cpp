// SPDX-License-Identifier: GPL-3.0-or-later
// Every button of the main window has an underlined letter that no other
// control in use at the same time has (check boxes and labels take those that
// are left): with
// the menu enabled, with the setup menu open, and with each variant of its
// save frame. The captions keep their words, and the program reads them back
// without the mark.
#include "gui/widgets/Mnemonics.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>

#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"
#include "tests/support/qt/Mnemonics.h"

namespace {

using testing_support::Find;
using testing_support::MnemonicFaults;
using testing_support::MnemonicsInUse;
using testing_support::ReleaseMouseOver;

TEST(Mnemonics, EachControlInUseHasALetterOfItsOwnInEveryStateOfTheWindow) {
  // Every control shown: both folders, an included subfolder and a skip list.
  testing_support::MainWindowHarness harness;
  testing_support::TestTree tree;
  tree.File("src/Docs/a.txt", "a");
  tree.Folder("tgt");
  setup::Setup setup;
  setup.sourceFolder = tree.Path("src/");
  setup.targetFolder = tree.Path("tgt/");
  setup.includedFolders = {"Docs"};
  setup.excludedFilepaths = ".bak";
  harness.WriteLastRun(setup);
  gui::MainWindow& window = harness.Load();
  harness.Tick();
  for (const char* shown : {"cmdClearFolder(0)", "cmdClearFolder(1)", "cmdClearFolder(2)",
                            "cmdRemoveSubfolder", "chkExcludeFilesInSourceFolder"})
    ASSERT_TRUE(Find<QWidget>(window, shown)->isVisible()) << shown;
  const auto expectUnique = [&](const char* state, std::size_t atLeast) {
    SCOPED_TRACE(state);
    const auto letters = MnemonicsInUse(window);
    EXPECT_GE(letters.size(), atLeast);
    EXPECT_EQ(MnemonicFaults(letters), "");
  };
  expectUnique("the menu", 20);
  EXPECT_EQ(gui::CaptionText(*Find<QPushButton>(window, "cmdBackupModifiedFiles")),
            "Back up new and modified");

  ReleaseMouseOver(Find<QPushButton>(window, "cmdSetup"));
  ASSERT_TRUE(Find<QGroupBox>(window, "fraSetup")->isVisible());
  expectUnique("the setup menu", 8);

  Find<QPushButton>(window, "cmdLoadSetup")->click();
  ASSERT_TRUE(Find<QGroupBox>(window, "fraSaveSetup")->isVisible());
  expectUnique("the load variant", 6);
  Find<QPushButton>(window, "cmdSaveSetupInBothWays")->click();  // "Not now"

  ReleaseMouseOver(Find<QPushButton>(window, "cmdSetup"));
  Find<QPushButton>(window, "cmdSaveSetup")->click();
  ASSERT_TRUE(Find<QGroupBox>(window, "fraSaveSetup")->isVisible());
  expectUnique("the save variant", 7);
  EXPECT_EQ(gui::CaptionText(*Find<QPushButton>(window, "cmdSaveSetupInBothWays")),
            "Save setup in both ways");
}

TEST(Mnemonics, ACaptionsOwnAmpersandStaysACharacter) {
  QPushButton first(QStringLiteral("Salt & pepper"));
  QPushButton second(QStringLiteral("Sand"));
  gui::AssignMnemonics({&first, &second});
  EXPECT_EQ(first.text(), QStringLiteral("&Salt && pepper"));
  EXPECT_EQ(second.text(), QStringLiteral("S&and"));
  EXPECT_EQ(gui::CaptionText(first), "Salt & pepper");
  // Given again, the letters stay where they are.
  gui::AssignMnemonics({&first, &second});
  EXPECT_EQ(first.text(), QStringLiteral("&Salt && pepper"));
  EXPECT_EQ(second.text(), QStringLiteral("S&and"));
}

}  // namespace
