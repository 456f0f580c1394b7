// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's descriptions of the folders: the source's subfolder line,
// the include-all-subfolders box, the target's empty line and free space, and
// the question about a target that has gone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cerrno>
#include <filesystem>

#include "common/Messages.h"
#include "common/text/Text.h"
#include "gui/main/FolderPanel.h"
#include "gui/widgets/FormRoutines.h"
#include "gui/widgets/Mnemonics.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::Find;

std::string Caption(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return ProgramText(label->text());
  return gui::CaptionText(*static_cast<const QAbstractButton*>(control));
}

// A loaded main window whose file system can be made to fail.
class Displays : public testing::Test {
 protected:
  Displays() { window.Form_Load(); }

  void ShowSource(const std::string& source, const std::vector<std::string>& included = {}) {
    setup::Setup setup;
    setup.sourceFolder = source;
    setup.includedFolders = included;
    window.WriteSetup(setup);
    folders.RefreshSourceFolderDisplay();
  }
  void ShowTarget(const std::string& target, bool askIfMissing = false) {
    SetPath(Find<QLineEdit>(window, "txbDirectory(1)"), target);
    folders.RefreshTargetFolderDisplay(askIfMissing);
  }

  testing_support::MainWindowHarness harness;
  platform::FaultyFileSystem& faulty = harness.faulty;
  gui::MainWindow& window = harness.window();
  gui::FolderPanel& folders = testing_support::PartOf<gui::FolderPanel>(window);
  testing_support::TestTree tree;
};

TEST_F(Displays, DescribeTheSourcesSubfoldersAndWhatIsIncludedOfThem) {
  const std::string includeThese = "Include all subfolders of these ";
  const struct {
    const char* name;
    int subfolders;
    std::vector<std::string> withSubfolders;
    std::vector<std::string> included;
    std::string line;
    bool listsFiles;  // the list button offers the source's own files
    std::string box;  // the include-all-subfolders box's caption, "" when hidden
  } cases[] = {
      {"one subfolder", 1, {}, {"F1"}, "There is one subfolder", false, ""},
      {"one included with subfolders",
       1,
       {"F1"},
       {"F1"},
       "There is one subfolder",
       false,
       "Include all subfolders of this subfolder"},
      {"five, none selected", 5, {"F1"}, {}, "There are 5 subfolders, none selected", true, ""},
      {"twelve, three selected",
       12,
       {"F9"},
       {"F2", "F5", "F9"},
       "There are 12 subfolders, 3 selected",
       false,
       includeThese + "3 subfolders"},
      {"only the second included has subfolders",
       3,
       {"F3"},
       {"F1", "F3"},
       "There are 3 subfolders, 2 selected",
       false,
       includeThese + "2 subfolders"},
      {"no included one has subfolders",
       3,
       {},
       {"F1", "F3"},
       "There are 3 subfolders, 2 selected",
       false,
       ""},
      {"no subfolders", 0, {}, {}, "There are no subfolders", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string source = tree.Folder(c.name) + "/";
    for (int i = 1; i <= c.subfolders; ++i)
      tree.Folder(std::string(c.name) + "/F" + std::to_string(i));
    for (const std::string& name : c.withSubfolders)
      tree.Folder(std::string(c.name) + "/" + name + "/x");
    ShowSource(source, c.included);

    EXPECT_EQ(Caption(Find<QLabel>(window, "lblNumSubfolders")), c.line);
    EXPECT_EQ(Caption(Find<QPushButton>(window, "cmdListSubFolders")),
              harness.Text(c.listsFiles ? msg::kListFilesInSource : msg::kListIncludedSubfolders));
    EXPECT_EQ(Find<QCheckBox>(window, "chkIncludeSubfolders")->isVisible(), !c.box.empty());
    if (!c.box.empty()) {
      EXPECT_EQ(Caption(Find<QCheckBox>(window, "chkIncludeSubfolders")), c.box);
    }
    const bool listShown = !c.included.empty();
    EXPECT_EQ(Find<QComboBox>(window, "cboIncludedFolders")->isVisible(), listShown);
    EXPECT_EQ(Find<QPushButton>(window, "cmdRemoveSubfolder")->isVisible(), listShown);
    EXPECT_EQ(Find<QComboBox>(window, "cboIncludedFolders")->currentIndex(), listShown ? 0 : -1);
    EXPECT_EQ(Find<QPushButton>(window, "cmdSelectSubfolders")->isEnabled(), c.subfolders > 0);
    EXPECT_TRUE(Find<QPushButton>(window, "cmdClearFolder(0)")->isVisible());
    EXPECT_FALSE(Find<QLabel>(window, "lblIntro")->isVisible());
  }
}

TEST_F(Displays, ASourceWithoutFilesOfItsOwnCannotExcludeThem) {
  tree.Folder("Only/Sub");
  gui::SetCheckValue(Find<QCheckBox>(window, "chkExcludeFilesInSourceFolder"),
                     setup::CheckBox::Ticked);
  ShowSource(tree.Path("Only/"));
  EXPECT_TRUE(Find<QCheckBox>(window, "chkExcludeFilesInSourceFolder")->isVisible());
  EXPECT_FALSE(Find<QCheckBox>(window, "chkExcludeFilesInSourceFolder")->isEnabled());
  EXPECT_EQ(gui::CheckValue(Find<QCheckBox>(window, "chkExcludeFilesInSourceFolder")),
            setup::CheckBox::Clear);

  tree.File("Only/a.txt", "a");
  folders.RefreshSourceFolderDisplay();
  EXPECT_TRUE(Find<QCheckBox>(window, "chkExcludeFilesInSourceFolder")->isEnabled());
}

TEST_F(Displays, ASourceThatCannotBeReadSaysWhy) {
  const struct {
    const char* name;
    int systemError;  // 0: the folder is not there at all
    std::string line;
    bool listEnabled;
  } cases[] = {
      {"refused", EACCES, "Permission denied", false},
      {"missing", 0, "Path not found", false},
      {"input/output error", EIO, "Error", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    faulty.ClearFaults();
    const std::string source =
        c.systemError == 0 ? tree.Path("absent/") : tree.Folder(c.name) + "/";
    if (c.systemError != 0) faulty.Fail(platform::FsOperation::ListFolder, c.systemError, source);
    ShowSource(source);
    EXPECT_EQ(Caption(Find<QLabel>(window, "lblNumSubfolders")), c.line);
    EXPECT_FALSE(Find<QPushButton>(window, "cmdSelectSubfolders")->isEnabled());
    EXPECT_EQ(Find<QPushButton>(window, "cmdListSubFolders")->isEnabled(), c.listEnabled);
    EXPECT_EQ(Caption(Find<QPushButton>(window, "cmdListSubFolders")),
              harness.Text(msg::kListFilesInSource));
    EXPECT_FALSE(Find<QCheckBox>(window, "chkIncludeSubfolders")->isVisible());
  }
}

TEST_F(Displays, WithoutASourceTheIntroductionReturns) {
  ShowSource(tree.Folder("S") + "/");
  ShowSource("");
  EXPECT_TRUE(Find<QLabel>(window, "lblIntro")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(window, "cmdClearFolder(0)")->isVisible());
  EXPECT_FALSE(Find<QCheckBox>(window, "chkExcludeFilesInSourceFolder")->isVisible());
  EXPECT_TRUE(Find<QPushButton>(window, "cmdSelectSubfolders")->isEnabled());
}

TEST_F(Displays, TheTargetLinesSayWhetherItIsEmptyAndWhatRoomItsMountPointHas) {
  faulty.SetFreeSpace(12'345'678'901, 50'000'000'000);
  const std::string target = tree.Folder("T") + "/";
  const std::string mount = harness.fs.MountPointOf(target);
  ShowTarget(target);
  EXPECT_TRUE(Find<QLabel>(window, "lblTargetFolderIsEmpty")->isVisible());
  EXPECT_EQ(Caption(Find<QLabel>(window, "lblTargetFolderIsEmpty")),
            harness.Text(msg::kTargetFolderIsEmpty));
  EXPECT_TRUE(Find<QLabel>(window, "lblFreeSpace")->isVisible());
  EXPECT_EQ(Caption(Find<QLabel>(window, "lblFreeSpace")),
            harness.Text(msg::kFreeSpaceOn) + " " + mount + " " +
                text::FormatDiskSize(12'345'678'901, false));
  EXPECT_TRUE(Find<QPushButton>(window, "cmdClearFolder(1)")->isVisible());

  tree.File("T/a.txt", "a");
  faulty.Fail(platform::FsOperation::FreeSpace, EIO);
  folders.RefreshTargetFolderDisplay();
  EXPECT_FALSE(Find<QLabel>(window, "lblTargetFolderIsEmpty")->isVisible());
  EXPECT_EQ(Caption(Find<QLabel>(window, "lblFreeSpace")),
            harness.Text(msg::kCannotReadFreeSpaceOn) + " " + mount + ".");

  ShowTarget("");
  EXPECT_FALSE(Find<QLabel>(window, "lblFreeSpace")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(window, "cmdClearFolder(1)")->isVisible());
  EXPECT_EQ(Find<QLineEdit>(window, "txbDirectory(1)")->width(),
            Find<QLineEdit>(window, "txbDirectory(0)")->width());
}

TEST_F(Displays, TheEmptyTargetLineNamesADiskForAMountPoint) {
  tree.Folder("Empty");
  tree.File("Full/a.txt", "a");
  const struct {
    std::string target;
    std::string line;
    bool empty;
  } cases[] = {
      {tree.Path("Empty/"), "The target folder is empty.", true},
      {tree.Path("Full/"), "The target folder is not empty.", false},
      {"/", "The target disk is not empty.", false},
      {"", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    SetPath(Find<QLineEdit>(window, "txbDirectory(1)"), c.target);
    EXPECT_EQ(folders.RefreshTargetEmptyLabel(), c.empty);
    EXPECT_EQ(Caption(Find<QLabel>(window, "lblTargetFolderIsEmpty")), c.line);
  }
}

TEST_F(Displays, ATargetThatVanishedIsQuestionedAndYesForgetsIt) {
  const std::string target = tree.Folder("Gone") + "/";
  ShowTarget(target);
  SetPath(Find<QLineEdit>(window, "txbSetupFile"), "/somewhere/setup.qmb");
  std::filesystem::remove(tree.Path("Gone"));

  folders.RefreshTargetFolderDisplay(false);  // no question without the flag
  EXPECT_TRUE(harness.prompts.Asked().empty());
  EXPECT_EQ(PathOf(Find<QLineEdit>(window, "txbDirectory(1)")), target);

  harness.prompts.No().Yes();
  folders.RefreshTargetFolderDisplay(true);
  EXPECT_EQ(PathOf(Find<QLineEdit>(window, "txbDirectory(1)")), target);
  folders.RefreshTargetFolderDisplay(true);
  ASSERT_EQ(harness.prompts.Asked().size(), 2u);
  const testing_support::AskedPrompt& question = harness.prompts.Last();
  EXPECT_EQ(question.text, harness.Text(msg::kCannotAccess) + " " + target + "\r\n" +
                               platform::ErrorFromErrno(ENOENT).description + "\r\n\r\n" +
                               harness.Text(msg::kAskClearTarget));
  EXPECT_EQ(question.title, harness.Text(msg::kTargetNotAvailable));
  EXPECT_EQ(question.icon, platform::Icon::None);
  EXPECT_EQ(question.buttons, platform::Buttons::YesNo);
  EXPECT_EQ(PathOf(Find<QLineEdit>(window, "txbDirectory(1)")), "");
  EXPECT_EQ(PathOf(Find<QLineEdit>(window, "txbSetupFile")), "");
  EXPECT_FALSE(Find<QLabel>(window, "lblFreeSpace")->isVisible());
  EXPECT_EQ(Caption(Find<QLabel>(window, "lblFreeSpace")), "");
}

}  // namespace
