// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the source and the target through the folder dialog: the refusals
// in their order and words, what an accepted folder does, the tool tip of a
// long folder text and the follow-up question asked once.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cerrno>
#include <cstdlib>

#include "common/Messages.h"
#include "common/text/Text.h"
#include "folders/DiskSpace.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using platform::Icon;
using testing_support::Find;
using testing_support::PromptKind;

constexpr const char* kSourceCaption = "Source disk or folder";
constexpr const char* kTargetCaption = "Target disk or folder";
constexpr const char* kAskNewTarget = "Do you wish to specify a new target disk or folder";
constexpr const char* kAskNewSource = "Do you wish to specify a new source disk or folder";

// A loaded main window whose file system can be made to fail.
class FolderChoice : public testing::Test {
 protected:
  FolderChoice() {
    window.Form_Load();
    tree.Folder("D/Data/Backup");
    tree.Folder("Other");
  }

  // A folder of the tree as the window shows it, with its trailing separator.
  std::string Shown(const std::string& relative) const { return tree.Path(relative) + "/"; }
  std::string Folder(int index) const {
    return PathOf(Find<QLineEdit>(window, testing_support::Element("txbDirectory", index)));
  }
  // The folder button's release, as the user gives it.
  void PressFolderButton(int index) {
    testing_support::ReleaseMouseOver(
        Find<QPushButton>(window, testing_support::Element("cmdSpecifyDirectory", index)));
  }
  void SetFolders(const std::string& source, const std::string& target) {
    SetPath(Find<QLineEdit>(window, "txbDirectory(0)"), source);
    SetPath(Find<QLineEdit>(window, "txbDirectory(1)"), target);
  }

  // A choice the folder dialog refuses with one message that leaves both
  // folders as they were.
  struct Refusal {
    const char* name;
    int index;
    std::string source, target, chosen;
    std::string text, title;
    Icon icon = Icon::Exclamation;
    bool writeRefused = false;
  };
  void ExpectRefused(const Refusal& c) {
    SCOPED_TRACE(c.name);
    faulty.ClearFaults();
    if (c.writeRefused)
      faulty.Fail(platform::FsOperation::WriteTextFile, EROFS,
                  c.chosen + "/" + std::string(folders::kProbeNamePrefix) + "*");
    SetFolders(c.source, c.target);
    harness.prompts.Clear();
    harness.prompts.Folder(c.chosen).Ok();
    PressFolderButton(c.index);

    ASSERT_EQ(harness.prompts.Asked().size(), 2u);
    EXPECT_EQ(harness.prompts.Last().text, c.text);
    EXPECT_EQ(harness.prompts.Last().title, c.title);
    EXPECT_EQ(harness.prompts.Last().icon, c.icon);
    EXPECT_EQ(Folder(0), c.source);
    EXPECT_EQ(Folder(1), c.target);
  }

  testing_support::MainWindowHarness harness;
  platform::FaultyFileSystem& faulty = harness.faulty;
  gui::MainWindow& window = harness.window();
  testing_support::TestTree tree;
};

TEST_F(FolderChoice, CancellingTheSourceDialogStillOffersANewTarget) {
  SetFolders("", Shown("Other"));
  harness.prompts.Folder("").No();
  testing_support::ReleaseMouseOver(Find<QPushButton>(window, "cmdSpecifyDirectory(0)"));

  ASSERT_EQ(harness.prompts.Asked().size(), 2u);
  EXPECT_EQ(harness.prompts.Asked()[0].kind, PromptKind::Folder);
  EXPECT_EQ(harness.prompts.Asked()[0].title, harness.Text(msg::kChooseSourceFolder));
  const testing_support::AskedPrompt& question = harness.prompts.Last();
  EXPECT_EQ(question.text, kAskNewTarget);
  EXPECT_EQ(question.title, kSourceCaption);
  EXPECT_EQ(question.buttons, platform::Buttons::YesNo);
  EXPECT_EQ(question.icon, Icon::None);
  EXPECT_EQ(question.defaultButton, 2);
  EXPECT_EQ(Folder(0), "");
  EXPECT_EQ(Folder(1), Shown("Other"));
}

// A refusal shows its one message and leaves both folders as they were, with no
// follow-up question.
TEST_F(FolderChoice, RefusesEachForbiddenChoiceInItsWords) {
  const std::string trash = tree.Folder("data/Trash/files/old");
  setenv("XDG_DATA_HOME", tree.Path("data").c_str(), 1);
  const Refusal cases[] = {
      {"target holds the source", 1, Shown("D/Data"), "", tree.Path("D"),
       Shown("D") + "\r\n\r\n" + harness.Text(msg::kTargetHoldsSource), kTargetCaption},
      {"target is the source", 1, Shown("D/Data"), Shown("Other"), tree.Path("D/Data"),
       harness.Text(msg::kTargetIsSource), kTargetCaption},
      {"source is the target", 0, "", Shown("D/Data"), tree.Path("D/Data"),
       harness.Text(msg::kSourceIsTarget), kSourceCaption},
      {"source inside the target", 0, Shown("Other"), Shown("D"), tree.Path("D/Data"),
       Shown("D/Data") + "\r\n\r\n" + harness.Text(msg::kSourceInsideTarget), kSourceCaption},
      {"recycle bin", 0, "", "", trash, "A recycle bin cannot be a backup source or target.",
       kSourceCaption},
      {"write-protected target", 1, Shown("D/Data"), Shown("Other"), tree.Path("D"),
       "The target folder is on a write-protected disk.", "Disk is write-protected",
       Icon::Information, true},
  };
  for (const Refusal& c : cases) ExpectRefused(c);
  unsetenv("XDG_DATA_HOME");
}

// Another name for a folder is the same folder: a link to the source is refused
// as the target, and a link into the target as the source, in the same words
// as the folder itself.
TEST_F(FolderChoice, AFolderReachedThroughALinkIsRefusedAsTheFolderItself) {
  tree.Symlink("DataLink", tree.Path("D/Data"));
  tree.Symlink("DLink", tree.Path("D"));
  const Refusal cases[] = {
      {"target is the source", 1, Shown("D/Data"), "", tree.Path("DataLink"),
       harness.Text(msg::kTargetIsSource), kTargetCaption},
      {"target holds the source", 1, Shown("D/Data"), "", tree.Path("DLink"),
       Shown("DLink") + "\r\n\r\n" + harness.Text(msg::kTargetHoldsSource), kTargetCaption},
      {"source is the target", 0, "", Shown("D/Data"), tree.Path("DataLink"),
       harness.Text(msg::kSourceIsTarget), kSourceCaption},
      {"source inside the target", 0, "", Shown("D"), tree.Path("DataLink"),
       Shown("DataLink") + "\r\n\r\n" + harness.Text(msg::kSourceInsideTarget), kSourceCaption},
  };
  for (const Refusal& c : cases) ExpectRefused(c);
}

TEST_F(FolderChoice, AcceptsATargetInsideTheSourceAndASourceThatHoldsTheTarget) {
  SetFolders(Shown("D/Data"), "");
  harness.prompts.Folder(tree.Path("D/Data/Backup")).No();
  PressFolderButton(1);
  EXPECT_EQ(Folder(1), Shown("D/Data/Backup"));
  EXPECT_EQ(harness.prompts.Last().text, kAskNewSource);
  EXPECT_EQ(harness.prompts.Last().title, kTargetCaption);

  // A new source drops what belonged to the old one.
  SetPath(Find<QLineEdit>(window, "txbDirectory(0)"), Shown("Other"));
  AddPathItem(Find<QComboBox>(window, "cboIncludedFolders"), "Old");
  gui::SetCheckValue(Find<QCheckBox>(window, "chkExcludeFilesInSourceFolder"),
                     setup::CheckBox::Ticked);
  harness.prompts.Folder(tree.Path("D/Data")).No();
  PressFolderButton(0);
  EXPECT_EQ(Folder(0), Shown("D/Data"));
  EXPECT_EQ(Folder(1), Shown("D/Data/Backup"));
  EXPECT_EQ(Find<QComboBox>(window, "cboIncludedFolders")->count(), 0);
  EXPECT_EQ(gui::CheckValue(Find<QCheckBox>(window, "chkExcludeFilesInSourceFolder")),
            setup::CheckBox::Clear);
  EXPECT_EQ(harness.prompts.Last().text, kAskNewTarget);
}

TEST_F(FolderChoice, AnAppliedTargetThatThenRefusesWritesIsKeptWithAWarning) {
  const std::string probes = tree.Path("Other/") + std::string(folders::kProbeNamePrefix) + "*";
  faulty.Fail(platform::FsOperation::WriteTextFile, EROFS, probes, 2);
  harness.prompts.Folder(tree.Path("Other")).Ok();
  PressFolderButton(1);

  EXPECT_EQ(harness.prompts.Last().text, harness.Text(msg::kTargetDiskWriteProtected));
  EXPECT_EQ(harness.prompts.Last().title, kTargetCaption);
  EXPECT_EQ(harness.prompts.Last().icon, Icon::Exclamation);
  EXPECT_EQ(Folder(1), Shown("Other"));
  platform::FolderListing listing;
  platform::FsError error;
  ASSERT_TRUE(
      harness.fs.ListFolder(tree.Path("Other"), platform::ListDetail::Entries, listing, error));
  EXPECT_TRUE(listing.files.empty());
}

TEST_F(FolderChoice, AFolderTextLongerThan70CharactersHasItAsItsToolTip) {
  const std::string base = tree.Path() + "/";
  ASSERT_LT(text::Len(base), 60);
  for (const long length : {70L, 71L}) {
    SCOPED_TRACE(length);
    // One two-byte letter, so that characters and not bytes are counted.
    const std::string name = "\xc3\xa9" + std::string(length - text::Len(base) - 2, 'x');
    const std::string chosen = tree.Folder(name);
    ASSERT_EQ(text::Len(chosen + "/"), length);
    harness.prompts.Folder(chosen);
    PressFolderButton(0);
    EXPECT_EQ(Folder(0), chosen + "/");
    EXPECT_EQ(Find<QLineEdit>(window, "txbDirectory(0)")->toolTip(),
              length > 70 ? WidgetText(chosen + "/") : QString());
  }
}

TEST_F(FolderChoice, YesToTheFollowUpOpensTheOtherDialogOnceWithoutAskingAgain) {
  SetFolders(Shown("Other"), Shown("D/Data/Backup"));
  harness.prompts.Folder(tree.Path("D/Data")).Yes().Folder(tree.Path("Other"));
  PressFolderButton(0);
  EXPECT_EQ(harness.prompts.Texts(),
            (std::vector<std::string>{harness.Text(msg::kChooseSourceFolder), kAskNewTarget,
                                      harness.Text(msg::kChooseTargetFolder)}));
  EXPECT_EQ(Folder(0), Shown("D/Data"));
  EXPECT_EQ(Folder(1), Shown("Other"));

  // The next press asks again.
  harness.prompts.Clear();
  harness.prompts.Folder("").No();
  PressFolderButton(1);
  EXPECT_EQ(harness.prompts.Texts(),
            (std::vector<std::string>{harness.Text(msg::kChooseTargetFolder), kAskNewSource}));
}

}  // namespace
