// SPDX-License-Identifier: GPL-3.0-or-later
// The folder panel on its own, on a plain window with a host that records what
// the panel asks of it: what the list button is to offer, and the state behind
// the target's empty line.
#include "gui/main/FolderPanel.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cerrno>
#include <string>
#include <vector>

#include "common/MessageCatalogue.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "platform/PosixFileSystem.h"
#include "platform/SystemShutdown.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/FixedClock.h"
#include "tests/support/MemoryRecordStore.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/RecordingUrlOpener.h"
#include "tests/support/ScriptedEventLoop.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/FindControl.h"

namespace {

using testing_support::Find;

class RecordingHost final : public gui::FolderPanel::Host {
 public:
  bool StartupCompleted() const override { return true; }
  void FocusNextStep() override {}
  void ClearSetup() override {}
  bool ReportShown() const override { return false; }
  void RefreshReportScreenButton() override {}
  void ShowListOffer(const gui::ListOffer& offer) override { offers.push_back(offer); }
  void ShowSkipList() override {}
  void ClearSetupFileName() override {}

  std::vector<gui::ListOffer> offers;
};

class FolderPanelAlone : public testing::Test {
 protected:
  FolderPanelAlone() {
    const std::string catalogue = std::string(QM_SOURCE_DIR) + "/common/qmb.dat";
    if (texts.Load(catalogue) <= 0) ADD_FAILURE() << "cannot load " << catalogue;
    window.show();
  }

  common::MessageCatalogue texts;
  testing_support::ScriptedPrompts prompts;
  testing_support::ScriptedEventLoop events;
  testing_support::FixedClock clock;
  testing_support::MemoryRecordStore records;
  platform::PosixFileSystem fs;
  platform::FaultyFileSystem faulty{fs};
  testing_support::RecordingCommandRunner commands;
  platform::SystemShutdown shutdown{commands, ""};
  testing_support::RecordingUrlOpener urls;
  testing_support::TestTree tree;
  RecordingHost host;
  QWidget window;
  QGroupBox* menu = new QGroupBox(&window);
  gui::ButtonRelease* releases = new gui::ButtonRelease(&window);
  gui::FocusFollowsMouse* focus = new gui::FocusFollowsMouse(&window);
  gui::FolderPanel& panel = *new gui::FolderPanel(
      window, *menu, host,
      gui::Services{texts, prompts, events, clock, records, faulty, shutdown, urls}, *releases,
      *focus);
};

TEST_F(FolderPanelAlone, TellsTheListButtonWhatToOffer) {
  tree.Folder("Flat");
  tree.Folder("Refused");
  tree.Folder("Tree/A");
  tree.Folder("Tree/B");
  faulty.Fail(platform::FsOperation::ListFolder, EACCES, tree.Path("Refused/"));
  const struct {
    const char* name;
    std::string source;
    std::vector<std::string> included;
    bool sourceFiles, enabled;
  } cases[] = {
      {"no source", "", {}, false, true},
      {"no subfolders", tree.Path("Flat/"), {}, true, true},
      {"unreadable", tree.Path("Refused/"), {}, true, false},
      {"none included", tree.Path("Tree/"), {}, true, true},
      {"one included", tree.Path("Tree/"), {"A"}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setup::Setup setup;
    setup.sourceFolder = c.source;
    setup.includedFolders = c.included;
    panel.Write(setup);
    host.offers.clear();
    panel.RefreshSourceFolderDisplay();
    ASSERT_EQ(host.offers.size(), 1u);
    EXPECT_EQ(host.offers[0].sourceFiles, c.sourceFiles);
    EXPECT_EQ(host.offers[0].enabled, c.enabled);
  }
}

TEST_F(FolderPanelAlone, TheTargetIsTakenForEmptyExactlyWhileItsLineSaysSo) {
  tree.Folder("Empty");
  tree.File("Full/a.txt", "a");
  const QLabel* line = Find<QLabel>(window, "lblTargetFolderIsEmpty");
  setup::Setup setup;
  setup.targetFolder = tree.Path("Empty/");
  panel.Write(setup);
  panel.RefreshTargetFolderDisplay();
  EXPECT_TRUE(line->isVisible());
  EXPECT_TRUE(panel.TargetShownEmpty());

  panel.HideTargetLines();  // as an operation starts
  EXPECT_FALSE(panel.TargetShownEmpty());
  EXPECT_TRUE(panel.RefreshTargetEmptyLabel());
  EXPECT_TRUE(panel.TargetShownEmpty());

  setup.targetFolder = tree.Path("Full/");
  panel.Write(setup);
  EXPECT_FALSE(panel.RefreshTargetEmptyLabel());
  EXPECT_TRUE(line->isVisible());  // "The target folder is not empty."
  EXPECT_FALSE(panel.TargetShownEmpty());
  panel.RefreshTargetFolderDisplay();
  EXPECT_FALSE(line->isVisible());
  EXPECT_FALSE(panel.TargetShownEmpty());
}

}  // namespace
