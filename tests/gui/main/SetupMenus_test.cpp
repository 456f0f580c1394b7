// SPDX-License-Identifier: GPL-3.0-or-later
// The Setup button's menu on real files: both frames with their captions in
// both variants, what each button does, the file dialogs and their messages,
// and setup files whose folders are gone or refused.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Messages.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/main/SetupFiles.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/Mnemonics.h"
#include "gui/widgets/PopUpNotice.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupFile.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using platform::Icon;
using testing_support::Find;
using testing_support::PromptKind;

constexpr const char* kSaveFrameButtons[] = {"cmdSaveSetupForNextRun",
                                             "cmdSaveSetupAsOperationFile",
                                             "cmdSaveSetupInBothWays", "cmdDontSaveSetup"};

// A loaded main window over a tree with a source (two subfolders) and a target.
class SetupMenus : public testing::Test {
 protected:
  SetupMenus() {
    tree.File("Src/Docs/Deep/d.txt", "d");
    tree.File("Src/Mail/m.txt", "m");
    tree.Folder("Dst");
    // Every "Setup saved" notice closes as soon as it is up.
    notices.setInterval(0);
    QObject::connect(&notices, &QTimer::timeout, [this] {
      auto* popUp = window.findChild<gui::PopUpNotice*>();
      if (popUp != nullptr && popUp->isVisible()) {
        ++noticesShown;
        popUp->Timer1_Timer();
      }
    });
    notices.start();
  }

  setup::Setup Read(const std::string& path) {
    setup::Setup read;
    EXPECT_EQ(setup::ReadSetupFile(harness.fs, path, read), 0) << path;
    return read;
  }
  setup::Setup Chosen() const {
    setup::Setup setup;
    setup.sourceFolder = tree.Path("Src/");
    setup.targetFolder = tree.Path("Dst/");
    setup.includedFolders = {"Mail", "Docs"};
    setup.includeSubfolders = setup::CheckBox::Ticked;
    setup.fileExtension = "txt";
    setup.excludedFilepaths = "tmp";
    setup.modifiedSince = 2;
    setup.suppressDetailedReports = setup::CheckBox::Ticked;
    setup.saveSetupOnQuit = setup::CheckBox::Ticked;
    return setup;
  }
  // The setup as the user leaves it on the window.
  void Show(const setup::Setup& setup) {
    window.WriteSetup(setup);
    testing_support::PartOf<gui::FolderPanel>(window).RefreshSourceFolderDisplay();
    testing_support::PartOf<gui::FolderPanel>(window).RefreshTargetFolderDisplay();
  }

  template <typename Control = QWidget>
  Control* Get(const char* name) const {
    return Find<Control>(window, name);
  }
  std::string Caption(const char* button) const {
    return gui::CaptionText(*Get<QPushButton>(button));
  }
  bool Shown(const char* name) const { return Get(name)->isVisible(); }
  // The Setup button is pressed with the mouse; the frames' buttons are clicked.
  void OpenSetupMenu() { testing_support::ReleaseMouseOver(Get<QPushButton>("cmdSetup")); }
  void Click(const char* button) {
    ASSERT_TRUE(Shown(button)) << button;
    Get<QPushButton>(button)->click();
  }
  void OpenLoadFrame() {
    OpenSetupMenu();
    Click("cmdLoadSetup");
  }
  void OpenSaveFrame() {
    OpenSetupMenu();
    Click("cmdSaveSetup");
  }
  // The menu is closed and the window as it is without a menu.
  void ExpectMenuClosed() {
    EXPECT_FALSE(Shown("fraSetup"));
    EXPECT_FALSE(Shown("fraSaveSetup"));
    EXPECT_TRUE(Get("fraMenu")->isEnabled());
    EXPECT_TRUE(Shown("fraCopyright"));
    EXPECT_TRUE(Shown("lblWarningReFilesInUse(0)"));
    EXPECT_TRUE(Shown("chkSaveSetupOnQuit"));
    EXPECT_TRUE(Shown("chkSuppressDetailedReports"));
  }
  std::string SetupFileBox() const { return PathOf(Get<QLineEdit>("txbSetupFile")); }

  testing_support::MainWindowHarness harness;
  gui::MainWindow& window = harness.window();
  gui::SetupFiles& setupFiles = testing_support::PartOf<gui::SetupFiles>(window);
  testing_support::TestTree tree;
  QTimer notices;
  int noticesShown = 0;
};

TEST_F(SetupMenus, SetupOpensTheSetupFrameAndNotNowClosesIt) {
  harness.Load();
  OpenSetupMenu();
  EXPECT_TRUE(Shown("fraSetup"));
  EXPECT_FALSE(Get("fraMenu")->isEnabled());
  for (const char* hidden :
       {"fraCopyright", "lblWarningReFilesInUse(0)", "chkSaveSetupOnQuit", "txbSetupFile"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_EQ(window.focusWidget(), Get("cmdSaveSetup"));
  std::vector<std::string> captions;
  for (const char* button :
       {"cmdLoadSetup", "cmdSaveSetup", "cmdClearSetup", "cmdRestoreSetup", "cmdKeepSetup"})
    captions.push_back(Caption(button));
  EXPECT_EQ(captions, (std::vector<std::string>{"Load setup", "Save setup", "Clear setup",
                                                "Restore setup", "Not now"}));
  const QGroupBox* frame = Get<QGroupBox>("fraSetup");
  using namespace gui::design;
  EXPECT_EQ(frame->pos(), QPoint(platform::TwipsToPixels(kMenuLeft + kMenuButtonWidth + 100),
                                 platform::TwipsToPixels(kReportTop + 120)));

  Click("cmdKeepSetup");
  ExpectMenuClosed();
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

TEST_F(SetupMenus, TheSaveFrameHasItsCaptionsAndPlaceInEachVariant) {
  harness.Load();
  using namespace gui::design;
  const struct {
    bool load;
    std::vector<std::string> captions;
    int top;
  } variants[] = {
      {false,
       {"Save setup for next run", "Save setup in setup file", "Save setup in both ways",
        "Not now"},
       kReportTop + 120},
      {true,
       {"Load setup from last run", "Load setup from setup file", "Not now"},
       kSetupTop + 120},
  };
  for (const auto& variant : variants) {
    SCOPED_TRACE(variant.load ? "load" : "save");
    variant.load ? OpenLoadFrame() : OpenSaveFrame();
    EXPECT_FALSE(Shown("fraSetup"));
    EXPECT_TRUE(Shown("fraSaveSetup"));
    EXPECT_FALSE(Get("fraMenu")->isEnabled());
    std::vector<std::string> captions;
    for (const char* button : kSaveFrameButtons)
      if (Shown(button)) captions.push_back(Caption(button));
    EXPECT_EQ(captions, variant.captions);
    EXPECT_EQ(Get("fraSaveSetup")->y(), platform::TwipsToPixels(variant.top));
    EXPECT_EQ(window.focusWidget(), Get("cmdSaveSetupForNextRun"));
    Click(variant.load ? "cmdSaveSetupInBothWays" : "cmdDontSaveSetup");  // "Not now"
    ExpectMenuClosed();
  }
}

// The save variant's "Not now" comes back only through the load variant's.
TEST_F(SetupMenus, AfterLoadSetupTheSaveVariantsNotNowStaysHidden) {
  harness.Load();
  OpenLoadFrame();
  harness.prompts.OpenFileName("");  // cancelled: the menu closes
  Click("cmdSaveSetupAsOperationFile");
  ExpectMenuClosed();
  window.findChild<gui::ButtonRelease*>()->StopIgnoring();  // a second later

  OpenSaveFrame();
  EXPECT_FALSE(Shown("cmdDontSaveSetup"));
  harness.prompts.SaveFileName("");
  Click("cmdSaveSetupAsOperationFile");

  OpenLoadFrame();
  Click("cmdSaveSetupInBothWays");  // the load variant's "Not now"
  OpenSaveFrame();
  EXPECT_TRUE(Shown("cmdDontSaveSetup"));
}

TEST_F(SetupMenus, ClearSetupThenRestoreSetupBringsTheWholeSetupBack) {
  harness.Load();
  Show(Chosen());
  OpenSetupMenu();
  Click("cmdClearSetup");
  EXPECT_EQ(window.ReadSetup(), setup::Setup{});
  ExpectMenuClosed();
  EXPECT_TRUE(Shown("lblIntro"));
  EXPECT_EQ(window.focusWidget(), Get("cmdSpecifyDirectory(0)"));

  OpenSetupMenu();
  Click("cmdRestoreSetup");
  EXPECT_EQ(window.ReadSetup(), Chosen());
  ExpectMenuClosed();
  EXPECT_EQ(ProgramText(Get<QLabel>("lblNumSubfolders")->text()),
            "There are 2 subfolders, 2 selected");
  EXPECT_TRUE(Shown("cboIncludedFolders"));
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

TEST_F(SetupMenus, RestoreSetupRightAfterStartUpBringsBackTheLastRunSetup) {
  harness.WriteLastRun(Chosen());
  harness.Load();
  Show(setup::Setup{});
  OpenSetupMenu();
  Click("cmdRestoreSetup");
  EXPECT_EQ(window.ReadSetup(), Chosen());
}

TEST_F(SetupMenus, LoadSetupFromLastRunKeepsTheFrameOpenUntilNotNow) {
  harness.WriteLastRun(Chosen());
  harness.Load();
  Show(setup::Setup{});
  harness.Tick(11);  // no longer just stored
  ASSERT_FALSE(setupFiles.SetupJustStored());
  OpenLoadFrame();
  Click("cmdSaveSetupForNextRun");

  EXPECT_EQ(window.ReadSetup(), Chosen());
  EXPECT_NE(setupFiles.Snapshot(), Chosen());  // the setup from before the load
  EXPECT_TRUE(setupFiles.SetupJustStored());
  EXPECT_TRUE(Shown("fraSaveSetup"));
  EXPECT_FALSE(Get("fraMenu")->isEnabled());
  EXPECT_FALSE(Shown("fraCopyright"));
  EXPECT_FALSE(Shown("chkSaveSetupOnQuit"));  // under the frame
  Click("cmdSaveSetupInBothWays");            // "Not now"
  ExpectMenuClosed();
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

// The setup-file box names the file last loaded: after the last-run setup, none.
TEST_F(SetupMenus, LoadSetupFromLastRunLeavesNoSetupFileNamed) {
  harness.WriteLastRun(Chosen());
  harness.Load();
  const std::string path = tree.Path("mysetup.qmb");
  setup::Setup other = Chosen();
  other.pauseAfterFirstCopy = setup::CheckBox::Ticked;
  harness.WriteSetupFile(path, other);
  harness.prompts.OpenFileName(path);
  OpenLoadFrame();
  Click("cmdSaveSetupAsOperationFile");
  ASSERT_EQ(SetupFileBox(), path);
  window.findChild<gui::ButtonRelease*>()->StopIgnoring();

  OpenLoadFrame();
  Click("cmdSaveSetupForNextRun");
  Click("cmdSaveSetupInBothWays");  // "Not now"
  EXPECT_EQ(window.ReadSetup(), Chosen());
  EXPECT_EQ(SetupFileBox(), "");
  EXPECT_FALSE(Shown("txbSetupFile"));
}

TEST_F(SetupMenus, SaveSetupForNextRunWritesTheLastRunFileWithItsNotice) {
  harness.Load();
  Show(Chosen());
  harness.Tick(11);
  OpenSaveFrame();
  Click("cmdSaveSetupForNextRun");
  EXPECT_EQ(Read(harness.LastRunFile()), Chosen());
  EXPECT_EQ(noticesShown, 1);
  EXPECT_TRUE(setupFiles.SetupJustStored());
  ExpectMenuClosed();

  harness.faulty.Fail(platform::FsOperation::WriteTextFile, ENOSPC);
  harness.prompts.Ok();
  OpenSaveFrame();
  Click("cmdSaveSetupForNextRun");
  EXPECT_EQ(harness.prompts.Last().text, harness.Text(msg::kSetupForNextRunNotSaved));
  EXPECT_EQ(harness.prompts.Last().title, harness.Text(msg::kError));
  EXPECT_EQ(harness.prompts.Last().icon, Icon::Exclamation);
  EXPECT_EQ(noticesShown, 1);
  ExpectMenuClosed();
}

// A name without an extension gets ".qmb"; one with another extension is
// refused. The dialog opens in the folder of the setup file in use, else home.
TEST_F(SetupMenus, TheSaveDialogHasItsTitleAndFilterAndTheExtensionIsChecked) {
  harness.Load();
  Show(Chosen());
  const struct {
    const char* name;
    const char* saved;  // nullptr: refused
  } cases[] = {
      {"backup.QMB", "backup.QMB"}, {"backup.qmb", "backup.qmb"}, {"backup.txt", nullptr},
      {"backup", "backup.qmb"},     {"qmb", "qmb.qmb"},           {"backup.qmb.txt", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = tree.Path(c.name);
    const std::string inUse = SetupFileBox();
    harness.prompts.Clear();
    harness.prompts.SaveFileName(path);
    if (c.saved == nullptr) harness.prompts.Ok();
    OpenSaveFrame();
    Click("cmdSaveSetupAsOperationFile");

    const testing_support::AskedPrompt& dialog = harness.prompts.Asked().at(0);
    EXPECT_EQ(dialog.kind, PromptKind::SaveFile);
    EXPECT_EQ(dialog.title, harness.Text(msg::kSaveSetupTitle));
    EXPECT_EQ(dialog.filter, harness.Text(msg::kSetupFilesFilterName) + " (*.qmb) | *.qmb");
    EXPECT_EQ(dialog.defaultText,
              inUse.empty() ? QDir::homePath().toStdString() + "/" : tree.Path() + "/");
    if (c.saved != nullptr) {
      const std::string saved = tree.Path(c.saved);
      EXPECT_EQ(Read(saved), Chosen());
      EXPECT_EQ(SetupFileBox(), saved);
      EXPECT_TRUE(Shown("txbSetupFile"));
      std::filesystem::remove(saved);
    } else {
      EXPECT_FALSE(std::filesystem::exists(path));
      EXPECT_EQ(harness.prompts.Last().text, "Setup files must have extension 'qmb'.");
      EXPECT_EQ(harness.prompts.Last().title, "Save setup in setup file");
      EXPECT_EQ(harness.prompts.Last().icon, Icon::Information);
    }
    ExpectMenuClosed();
  }
}

TEST_F(SetupMenus, AnExistingSetupFileIsReplacedOnlyOnYes) {
  harness.Load();
  Show(Chosen());
  const std::string path = tree.File("old.qmb", "old content");
  harness.prompts.SaveFileName(path).No();
  OpenSaveFrame();
  Click("cmdSaveSetupAsOperationFile");
  EXPECT_EQ(harness.prompts.Last().text,
            harness.Text(msg::kAskReplaceSetupFile) + " " + path + "?");
  EXPECT_EQ(harness.prompts.Last().title, harness.Text(msg::kSetupFileExists));
  EXPECT_EQ(harness.prompts.Last().buttons, platform::Buttons::YesNo);
  EXPECT_EQ(tree.Read("old.qmb"), "old content");
  EXPECT_EQ(SetupFileBox(), "");
  ExpectMenuClosed();

  harness.prompts.SaveFileName(path).Yes();
  OpenSaveFrame();
  Click("cmdSaveSetupAsOperationFile");
  EXPECT_EQ(Read(path), Chosen());
}

TEST_F(SetupMenus, ASetupFileThatCannotBeWrittenIsSaidAndForgotten) {
  harness.Load();
  const std::string path = tree.Path("NoSuchFolder/backup.qmb");
  harness.prompts.SaveFileName(path).Ok();
  OpenSaveFrame();
  Click("cmdSaveSetupAsOperationFile");
  EXPECT_EQ(harness.prompts.Last().text, harness.Text(msg::kSetupNotSavedIn) + " " + path + ".");
  EXPECT_EQ(harness.prompts.Last().title, harness.Text(msg::kError));
  EXPECT_EQ(harness.prompts.Last().icon, Icon::Exclamation);
  EXPECT_EQ(SetupFileBox(), "");
  EXPECT_FALSE(Shown("txbSetupFile"));
  ExpectMenuClosed();
}

TEST_F(SetupMenus, SaveInBothWaysWritesBothFilesOrWhenTheFirstFailsNeither) {
  harness.Load();
  Show(Chosen());
  const std::string path = tree.Path("both.qmb");
  harness.prompts.SaveFileName(path);
  OpenSaveFrame();
  Click("cmdSaveSetupInBothWays");
  EXPECT_EQ(Read(harness.LastRunFile()), Chosen());
  EXPECT_EQ(Read(path), Chosen());
  EXPECT_EQ(noticesShown, 1);  // only the setup file's
  EXPECT_EQ(SetupFileBox(), path);
  ExpectMenuClosed();

  harness.faulty.Fail(platform::FsOperation::WriteTextFile, ENOSPC);
  harness.prompts.Clear();
  harness.prompts.Ok();  // message 116, and no dialog after it
  OpenSaveFrame();
  Click("cmdSaveSetupInBothWays");
  EXPECT_EQ(harness.prompts.Texts(),
            std::vector<std::string>{harness.Text(msg::kSetupForNextRunNotSaved)});
  ExpectMenuClosed();
}

TEST_F(SetupMenus, LoadSetupFromSetupFileShowsItsNameAndIgnoresTheDialogsLastRelease) {
  harness.Load();
  const std::string path = tree.Path("chosen.qmb");
  harness.WriteSetupFile(path, Chosen());
  harness.prompts.OpenFileName(path);
  OpenLoadFrame();
  Click("cmdSaveSetupAsOperationFile");

  const testing_support::AskedPrompt& dialog = harness.prompts.Asked().at(0);
  EXPECT_EQ(dialog.kind, PromptKind::OpenFile);
  EXPECT_EQ(dialog.title, harness.Text(msg::kLoadSetupTitle));
  EXPECT_EQ(dialog.filter, harness.Text(msg::kSetupFilesFilterName) + " (*.qmb) | *.qmb");
  EXPECT_EQ(dialog.defaultText, QDir::homePath().toStdString() + "/");  // none in use yet
  EXPECT_EQ(window.ReadSetup(), Chosen());
  EXPECT_EQ(SetupFileBox(), path);
  EXPECT_TRUE(Shown("txbSetupFile"));
  ExpectMenuClosed();

  // The end of the double-click that picked the file presses nothing.
  auto* releases = window.findChild<gui::ButtonRelease*>();
  ASSERT_TRUE(releases->Ignoring());
  EXPECT_EQ(releases->findChild<QTimer*>("ignoreReleasesTimer")->interval(), 1000);
  OpenSetupMenu();
  EXPECT_FALSE(Shown("fraSetup"));
  releases->StopIgnoring();  // as the timer does
  OpenSetupMenu();
  EXPECT_TRUE(Shown("fraSetup"));

  // The next dialog opens where that file lies.
  harness.prompts.OpenFileName("");
  OpenLoadFrame();
  Click("cmdSaveSetupAsOperationFile");
  EXPECT_EQ(harness.prompts.Last().defaultText, tree.Path() + "/");
}

// A file that is not a setup file, or cannot be read, is refused as a whole
// with one message: the window keeps its setup and the box its name.
TEST_F(SetupMenus, AFileThatIsNotASetupFileIsRefusedAsAWhole) {
  harness.Load();
  const std::string good = tree.Path("good.qmb");
  harness.WriteSetupFile(good, Chosen());
  harness.prompts.OpenFileName(good);
  OpenLoadFrame();
  Click("cmdSaveSetupAsOperationFile");
  window.findChild<gui::ButtonRelease*>()->StopIgnoring();
  const setup::Setup before = window.ReadSetup();
  ASSERT_EQ(before, Chosen());

  const std::string shortFile =
      tree.File("short.qmb", tree.Path("Src/") + "\r\n" + tree.Path("Dst/") + "\r\n 1 \r\n");
  std::string bytes(64, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
  const std::string binary = tree.File("photo.qmb", bytes);
  std::vector<std::string> lines = setup::SetupLines(Chosen());
  lines[0] = "Src/";
  std::string relativeText;
  for (const std::string& line : lines) relativeText += line + "\r\n";
  const std::string relative = tree.File("relative.qmb", relativeText);
  const std::string huge = tree.SparseFile("huge.qmb", 17 * 1024 * 1024);
  const std::string none = tree.Path("none.qmb");
  const std::string notRead = harness.Text(msg::kSetupFileNotRead) + "\r\n";
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {shortFile, shortFile + " is not a setup file."},
      {binary, binary + " is not a setup file."},
      {relative, relative + " is not a setup file."},
      {huge, notRead + huge},
      {none, notRead + none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    harness.prompts.Clear();
    harness.prompts.OpenFileName(c.path).Ok();
    OpenLoadFrame();
    Click("cmdSaveSetupAsOperationFile");
    ASSERT_EQ(harness.prompts.Asked().size(), 2u);  // the dialog and one message
    EXPECT_EQ(harness.prompts.Last().text, c.message);
    EXPECT_EQ(harness.prompts.Last().title, harness.Text(msg::kError));
    EXPECT_EQ(harness.prompts.Last().icon, Icon::Exclamation);
    EXPECT_EQ(window.ReadSetup(), before);
    EXPECT_EQ(SetupFileBox(), good);
    ExpectMenuClosed();
    window.findChild<gui::ButtonRelease*>()->StopIgnoring();
  }
}

// "Restore setup" after a load brings back the setup from before it.
TEST_F(SetupMenus, RestoreSetupUndoesTheLastLoad) {
  harness.WriteLastRun(Chosen());
  harness.Load();
  Show(setup::Setup{});
  const setup::Setup shown = window.ReadSetup();
  setup::Setup other = Chosen();
  other.pauseAfterFirstCopy = setup::CheckBox::Ticked;
  const std::string path = tree.Path("other.qmb");
  harness.WriteSetupFile(path, other);
  struct {
    const char* name;
    const char* button;
  } loads[] = {{"from a setup file", "cmdSaveSetupAsOperationFile"},
               {"from the last run", "cmdSaveSetupForNextRun"}};
  for (const auto& load : loads) {
    SCOPED_TRACE(load.name);
    Show(setup::Setup{});
    if (std::string(load.button) == "cmdSaveSetupAsOperationFile")
      harness.prompts.OpenFileName(path);
    OpenLoadFrame();
    Click(load.button);
    if (Shown("fraSaveSetup")) Click("cmdSaveSetupInBothWays");  // "Not now"
    window.findChild<gui::ButtonRelease*>()->StopIgnoring();
    ASSERT_NE(window.ReadSetup(), shown);
    OpenSetupMenu();
    Click("cmdRestoreSetup");
    EXPECT_EQ(window.ReadSetup(), shown);
  }
}

TEST_F(SetupMenus, AFileWhoseFoldersBothVanishedLeavesTheSetupFileBoxEmptyAndHidden) {
  harness.Load();
  setup::Setup gone = Chosen();
  gone.sourceFolder = tree.Path("OldSrc/");
  gone.targetFolder = tree.Path("OldDst/");
  const std::string path = tree.Path("gone.qmb");
  harness.WriteSetupFile(path, gone);
  harness.prompts.OpenFileName(path).Ok().Yes();  // the source's message, the target's question
  OpenLoadFrame();
  Click("cmdSaveSetupAsOperationFile");
  EXPECT_EQ(harness.prompts.Asked()[1].text,
            "Source folder " + gone.sourceFolder + " does not exist.");
  EXPECT_EQ(window.ReadSetup().sourceFolder, "");
  EXPECT_EQ(window.ReadSetup().targetFolder, "");
  EXPECT_EQ(SetupFileBox(), "");
  EXPECT_FALSE(Shown("txbSetupFile"));
  ExpectMenuClosed();
}

// A setup file is input from anyone: a target that holds the source is refused
// as the folder dialog refuses it, with the dialog's message from the menus.
TEST_F(SetupMenus, ALoadedTargetAboveTheSourceIsClearedWithTheFolderDialogsMessage) {
  harness.Load();
  setup::Setup above = Chosen();
  above.targetFolder = tree.Path() + "/";
  const std::string path = tree.Path("above.qmb");
  harness.WriteSetupFile(path, above);
  harness.prompts.OpenFileName(path).Ok();
  OpenLoadFrame();
  Click("cmdSaveSetupAsOperationFile");

  ASSERT_EQ(harness.prompts.Asked().size(), 2u);
  EXPECT_EQ(harness.prompts.Last().text,
            above.targetFolder + "\r\n\r\n" + harness.Text(msg::kTargetHoldsSource));
  EXPECT_EQ(harness.prompts.Last().title, "Target disk or folder");
  EXPECT_EQ(harness.prompts.Last().icon, Icon::Exclamation);
  setup::Setup expected = above;
  expected.targetFolder = "";
  EXPECT_EQ(window.ReadSetup(), expected);
  EXPECT_EQ(SetupFileBox(), path);  // the source is the file's
}

}  // namespace
