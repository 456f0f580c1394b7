// SPDX-License-Identifier: GPL-3.0-or-later
// Setup files from the main window: the last-run setup read at start-up and
// written by Quit with its "Setup saved" notice, and a setup file loaded with
// its folder checks.
#include "gui/main/SetupFiles.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "common/Messages.h"
#include "common/text/Text.h"
#include "gui/widgets/FormRoutines.h"
#include "gui/widgets/PopUpNotice.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupFile.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::Find;

using platform::PixelsToTwips;
using platform::TwipsToPixels;

// A main window whose file system can be made to fail; loaded by the test,
// after it has put a last-run setup file in place.
class SetupFiles : public testing::Test {
 protected:
  SetupFiles() {
    tree.Folder("Src/Docs/Deep");
    tree.Folder("Src/Mail");
    tree.Folder("Dst");
  }

  setup::Setup Chosen() const {
    setup::Setup setup;
    setup.sourceFolder = tree.Path("Src/");
    setup.targetFolder = tree.Path("Dst/");
    setup.includedFolders = {"Docs"};
    setup.includeSubfolders = setup::CheckBox::Ticked;
    setup.fileExtension = "txt";
    setup.excludedFilepaths = "tmp, cache";
    setup.modifiedSince = 3;
    setup.saveSetupOnQuit = setup::CheckBox::Ticked;
    return setup;
  }
  // Closes the pop-up by its timer once it is up, recording what it showed.
  void CloseNoticeWhenShown() {
    QTimer::singleShot(0, &window, [this] {
      gui::PopUpNotice& popUp = *window.findChild<gui::PopUpNotice*>();
      noticeShown = popUp.isVisible();
      notice = ProgramText(popUp.findChild<QLabel*>("lblMessage")->text());
      noticeInterval = popUp.findChild<QTimer*>("Timer1")->interval();
      noticeGeometry = popUp.geometry();
      popUp.Timer1_Timer();
    });
  }

  testing_support::MainWindowHarness harness;
  platform::FaultyFileSystem& faulty = harness.faulty;
  gui::MainWindow& window = harness.window();
  gui::SetupFiles& setupFiles = testing_support::PartOf<gui::SetupFiles>(window);
  testing_support::TestTree tree;
  platform::FsError ignored;
  bool noticeShown = false;
  std::string notice;
  int noticeInterval = 0;
  QRect noticeGeometry;
};

TEST_F(SetupFiles, StartUpShowsTheLastRunSetupAndRemembersIt) {
  harness.WriteLastRun(Chosen());
  window.Form_Load();

  EXPECT_EQ(setupFiles.LastRunSetupFile(), harness.LastRunFile());
  EXPECT_EQ(window.ReadSetup(), Chosen());
  EXPECT_EQ(setupFiles.Snapshot(), Chosen());
  EXPECT_EQ(ProgramText(Find<QLabel>(window, "lblNumSubfolders")->text()),
            "There are 2 subfolders, 1 selected");
  EXPECT_TRUE(Find<QCheckBox>(window, "chkIncludeSubfolders")->isVisible());
  EXPECT_EQ(ProgramText(Find<QLabel>(window, "lblTargetFolderIsEmpty")->text()),
            "The target folder is empty.");
  EXPECT_TRUE(setupFiles.SetupJustStored());
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

TEST_F(SetupFiles, StartUpDropsMissingFoldersWithoutAWord) {
  setup::Setup gone = Chosen();
  gone.sourceFolder = tree.Path("OldSrc/");
  gone.targetFolder = tree.Path("OldDst/");
  tree.Folder("OldSrc/Docs");
  harness.WriteLastRun(gone);  // written while the folders were there
  std::filesystem::remove_all(tree.Path("OldSrc"));
  window.Form_Load();

  EXPECT_EQ(PathOf(Find<QLineEdit>(window, "txbDirectory(0)")), "");
  EXPECT_EQ(PathOf(Find<QLineEdit>(window, "txbDirectory(1)")), "");
  EXPECT_EQ(Find<QComboBox>(window, "cboIncludedFolders")->count(), 0);
  EXPECT_EQ(TextOf(Find<QLineEdit>(window, "txbFileExtension")), "txt");
  EXPECT_TRUE(Find<QLabel>(window, "lblIntro")->isVisible());
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

TEST_F(SetupFiles, ATargetThatCannotBeReadAtStartUpLeavesTheEmptySetupDescribed) {
  harness.WriteLastRun(Chosen());
  faulty.Fail(platform::FsOperation::ListFolder, EACCES, tree.Path("Dst"));
  window.Form_Load();

  EXPECT_EQ(window.ReadSetup(), setup::Setup{});
  EXPECT_TRUE(Find<QLabel>(window, "lblIntro")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(window, "cmdClearFolder(0)")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(window, "cmdClearFolder(1)")->isVisible());
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

// A last-run setup that cannot be read, or is no setup at all, is said at
// start-up with where the file is and why; the window starts empty.
TEST_F(SetupFiles, ALastRunSetupThatCannotBeLoadedIsSaidWithItsPlaceAndReason) {
  const struct {
    const char* name;
    bool binary;  // else refused
    std::string reason;
  } cases[] = {
      {"refused", false, std::strerror(EACCES)},
      {"binary", true, "It does not hold a setup."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::MainWindowHarness fresh;
    fresh.WriteLastRun(Chosen());
    const std::string path = fresh.LastRunFile();
    if (c.binary) {
      const std::string bytes(
          "\x7f"
          "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
          20);
      tree.File("binary", bytes);
      std::filesystem::copy_file(tree.Path("binary"), path,
                                 std::filesystem::copy_options::overwrite_existing);
    } else {
      fresh.faulty.Fail(platform::FsOperation::ReadTextFile, EACCES, path);
    }
    fresh.prompts.Ok();
    fresh.Load();

    ASSERT_EQ(fresh.prompts.Asked().size(), 1u);
    EXPECT_EQ(fresh.prompts.Last().text,
              fresh.Text(msg::kSetupFileNotRead) + "\r\n" + path + "\r\n\r\n" + c.reason);
    EXPECT_EQ(fresh.prompts.Last().title, fresh.Text(msg::kError));
    EXPECT_EQ(fresh.prompts.Last().icon, platform::Icon::Exclamation);
    EXPECT_EQ(fresh.window().ReadSetup(), setup::Setup{});
  }
}

TEST_F(SetupFiles, QuitSavesTheSetupForTheNextRunWithItsNotice) {
  window.Form_Load();
  window.WriteSetup(Chosen());
  for (int tick = 0; tick < 11; ++tick) window.RefreshEverySecond();  // no longer just stored
  CloseNoticeWhenShown();
  testing_support::ReleaseMouseOver(Find<QPushButton>(window, "cmdQuit"));

  EXPECT_TRUE(noticeShown);
  EXPECT_EQ(notice, "Setup saved");
  EXPECT_EQ(noticeInterval, 2000);
  const QPoint corner = window.frameGeometry().topLeft();
  const QPushButton* setup = Find<QPushButton>(window, "cmdSetup");
  EXPECT_EQ(noticeGeometry.topLeft(),
            QPoint(TwipsToPixels(PixelsToTwips(setup->x()) + PixelsToTwips(corner.x()) + 160),
                   TwipsToPixels(PixelsToTwips(setup->y()) + PixelsToTwips(corner.y()) + 500)));
  EXPECT_EQ(noticeGeometry.size(), setup->size());
  EXPECT_FALSE(window.isVisible());

  // The next start finds the same setup.
  setup::Setup read;
  EXPECT_EQ(setup::ReadSetupFile(harness.fs, harness.LastRunFile(), read), 0);
  EXPECT_EQ(read, Chosen());
}

// A window on a second screen to the right lies beyond 32767 twips; the notice
// still appears beside its button.
TEST_F(SetupFiles, TheNoticeFollowsAWindowFarToTheRight) {
  window.Form_Load();
  window.move(2400, 2300);
  const QPoint corner = window.frameGeometry().topLeft();
  ASSERT_GT(PixelsToTwips(corner.x()), 32767);
  CloseNoticeWhenShown();
  ASSERT_TRUE(setupFiles.SaveSetupFile(tree.Path("far.qmb"), window.ReadSetup(), true));

  EXPECT_TRUE(noticeShown);
  const QPushButton* setup = Find<QPushButton>(window, "cmdSetup");
  EXPECT_EQ(noticeGeometry.topLeft(),
            QPoint(TwipsToPixels(PixelsToTwips(setup->x()) + PixelsToTwips(corner.x()) + 160),
                   TwipsToPixels(PixelsToTwips(setup->y()) + PixelsToTwips(corner.y()) + 500)));
}

TEST_F(SetupFiles, AQuitWhoseSaveFailsSaysSoAndStillEnds) {
  window.Form_Load();
  window.WriteSetup(Chosen());
  for (int tick = 0; tick < 11; ++tick) window.RefreshEverySecond();
  faulty.Fail(platform::FsOperation::WriteTextFile, ENOSPC);
  harness.prompts.Ok();
  testing_support::ReleaseMouseOver(Find<QPushButton>(window, "cmdQuit"));  // no notice

  EXPECT_EQ(harness.prompts.Last().text, harness.Text(msg::kSetupForNextRunNotSaved));
  EXPECT_EQ(harness.prompts.Last().title, harness.Text(msg::kError));
  EXPECT_EQ(harness.prompts.Last().icon, platform::Icon::Exclamation);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(harness.fs.FileExists(harness.LastRunFile()));
}

TEST_F(SetupFiles, LoadingAfterStartUpReportsMissingFolders) {
  window.Form_Load();
  setup::Setup gone = Chosen();
  gone.sourceFolder = tree.Path("NoSrc/");
  gone.targetFolder = tree.Path("NoDst/");
  const std::string file = tree.Path("gone.qmb");
  ASSERT_TRUE(setup::WriteSetupFile(harness.fs, file, gone, ignored));
  harness.prompts.Ok().Yes();

  EXPECT_EQ(window.LoadOperationFile(file), 0);
  ASSERT_EQ(harness.prompts.Asked().size(), 2u);
  EXPECT_EQ(harness.prompts.Asked()[0].text,
            "Source folder " + gone.sourceFolder + " does not exist.");
  EXPECT_EQ(harness.prompts.Asked()[0].title, "Error");
  EXPECT_EQ(harness.prompts.Asked()[0].icon, platform::Icon::Exclamation);
  EXPECT_EQ(harness.prompts.Last().text, harness.Text(msg::kCannotAccess) + " " +
                                             gone.targetFolder + "\r\nTarget folder " +
                                             gone.targetFolder + " does not exist.\r\n\r\n" +
                                             harness.Text(msg::kAskClearTarget));
  EXPECT_EQ(PathOf(Find<QLineEdit>(window, "txbDirectory(0)")), "");
  EXPECT_EQ(PathOf(Find<QLineEdit>(window, "txbDirectory(1)")), "");
  EXPECT_EQ(Find<QComboBox>(window, "cboIncludedFolders")->count(), 0);
}

// A setup file is input from anyone: its target passes the folder dialog's
// rules. At start-up a refused target goes silently, as a missing one does.
TEST_F(SetupFiles, StartUpDropsATargetAboveTheSourceWithoutAWord) {
  setup::Setup above = Chosen();
  above.targetFolder = tree.Path() + "/";
  harness.WriteLastRun(above);
  window.Form_Load();

  setup::Setup expected = above;
  expected.targetFolder = "";
  EXPECT_EQ(window.ReadSetup(), expected);
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

// Once started, the refusal is said as the folder dialog says it; a target
// inside the source stays allowed, as the dialog allows it.
TEST_F(SetupFiles, LoadingAfterStartUpRefusesATargetTheFolderDialogWouldRefuse) {
  window.Form_Load();
  using platform::Icon;
  const struct {
    const char* name;
    std::string target;
    bool writeProtected;
    std::string message, title;  // "" for allowed
    Icon icon;
  } cases[] = {
      {"above the source", tree.Path() + "/", false,
       tree.Path() + "/\r\n\r\n" + harness.Text(msg::kTargetHoldsSource), "Target disk or folder",
       Icon::Exclamation},
      {"the source itself", tree.Path("Src/"), false, harness.Text(msg::kTargetIsSource),
       "Target disk or folder", Icon::Exclamation},
      {"write-protected", tree.Path("Dst/"), true,
       "The target folder is on a write-protected disk.", "Disk is write-protected",
       Icon::Information},
      {"inside the source", tree.Path("Src/Mail/"), false, "", "", Icon::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setup::Setup loaded = Chosen();
    loaded.targetFolder = c.target;
    const std::string file = tree.Path("refused.qmb");
    ASSERT_TRUE(setup::WriteSetupFile(harness.fs, file, loaded, ignored));
    harness.prompts.Clear();
    if (!c.message.empty()) harness.prompts.Ok();
    if (c.writeProtected) faulty.Fail(platform::FsOperation::WriteTextFile, EROFS);

    EXPECT_EQ(window.LoadOperationFile(file), 0);
    faulty.ClearFaults();
    if (c.message.empty()) {
      EXPECT_TRUE(harness.prompts.Asked().empty());
      EXPECT_EQ(window.ReadSetup(), loaded);
      continue;
    }
    ASSERT_EQ(harness.prompts.Asked().size(), 1u);
    EXPECT_EQ(harness.prompts.Last().text, c.message);
    EXPECT_EQ(harness.prompts.Last().title, c.title);
    EXPECT_EQ(harness.prompts.Last().icon, c.icon);
    EXPECT_EQ(window.ReadSetup().targetFolder, "");
    EXPECT_EQ(window.ReadSetup().sourceFolder, tree.Path("Src/"));
  }
}

// A recycle bin as the source goes with its included subfolders, as the folder
// dialog would refuse it; the target stays.
TEST_F(SetupFiles, LoadingRefusesARecycleBinAsTheSource) {
  window.Form_Load();
  tree.Folder("Share/Trash/files/Docs");
  setenv("XDG_DATA_HOME", tree.Path("Share").c_str(), 1);
  setup::Setup loaded = Chosen();
  loaded.sourceFolder = tree.Path("Share/Trash/files/");
  const std::string file = tree.Path("bin.qmb");
  ASSERT_TRUE(setup::WriteSetupFile(harness.fs, file, loaded, ignored));
  harness.prompts.Ok();

  EXPECT_EQ(window.LoadOperationFile(file), 0);
  unsetenv("XDG_DATA_HOME");
  ASSERT_EQ(harness.prompts.Asked().size(), 1u);
  EXPECT_EQ(harness.prompts.Last().text, "A recycle bin cannot be a backup source or target.");
  EXPECT_EQ(harness.prompts.Last().title, "Source disk or folder");
  EXPECT_EQ(harness.prompts.Last().icon, platform::Icon::Exclamation);
  EXPECT_EQ(window.ReadSetup().sourceFolder, "");
  EXPECT_TRUE(window.ReadSetup().includedFolders.empty());
  EXPECT_EQ(window.ReadSetup().targetFolder, tree.Path("Dst/"));
}

TEST_F(SetupFiles, AFileEndingEarlyKeepsWhatWasReadAndSays62) {
  window.Form_Load();
  SetText(Find<QLineEdit>(window, "txbFileExtension"), "old");
  const std::string file = tree.File("short.qmb", tree.Path("Src/") + "\r\n" + tree.Path("Dst/") +
                                                      "\r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n 2 \r\n");
  EXPECT_EQ(window.LoadOperationFile(file), setup::kErrorInputPastEnd);
  EXPECT_EQ(PathOf(Find<QLineEdit>(window, "txbDirectory(0)")), tree.Path("Src/"));
  EXPECT_EQ(PathOf(Find<QLineEdit>(window, "txbDirectory(1)")), tree.Path("Dst/"));
  EXPECT_EQ(gui::CheckValue(Find<QCheckBox>(window, "chkSuppressDetailedReports")),
            setup::CheckBox::Ticked);
  EXPECT_EQ(gui::CheckValue(Find<QCheckBox>(window, "chkIncludeSubfolders")),
            setup::CheckBox::Ticked);
  EXPECT_EQ(Find<QComboBox>(window, "cboModifiedSince")->currentIndex(), 2);
  EXPECT_EQ(TextOf(Find<QLineEdit>(window, "txbFileExtension")), "");  // cleared, not read
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

}  // namespace
