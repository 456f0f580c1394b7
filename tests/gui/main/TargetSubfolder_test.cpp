// SPDX-License-Identifier: GPL-3.0-or-later
// "Create subfolder" on real folders: the input box and its suggestion, the
// name as one folder level inside the target, the folder made or found, and
// the offer to take it as the target.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/Messages.h"
#include "common/text/Text.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using platform::Icon;
using testing_support::Find;
using testing_support::PromptKind;

constexpr const char* kCaption = "Create subfolder";

bool IsFolder(const std::string& path) {
  return std::filesystem::is_directory(std::filesystem::symlink_status(path));
}

// A loaded window with the source Projects/Alpha and the target Backup.
class TargetSubfolder : public testing::Test {
 protected:
  TargetSubfolder() {
    tree.File("Projects/Alpha/a.txt", "a");
    tree.Folder("Backup");
    window.Form_Load();
    SetFolders(tree.Path("Projects/Alpha/"), tree.Path("Backup/"));
  }

  void SetFolders(const std::string& source, const std::string& target) {
    setup::Setup setup;
    setup.sourceFolder = source;
    setup.targetFolder = target;
    window.WriteSetup(setup);
  }
  void Press() {
    testing_support::ReleaseMouseOver(Find<QPushButton>(window, "cmdCreateSubFolder"));
  }
  std::string Target() const { return window.ReadSetup().targetFolder; }
  std::string Text(int number) const { return harness.Text(number); }
  // The message asked in place `index` of the prompts.
  const testing_support::AskedPrompt& Asked(std::size_t index) const {
    return harness.prompts.Asked().at(index);
  }

  testing_support::MainWindowHarness harness;
  gui::MainWindow& window = harness.window();
  testing_support::TestTree tree;
};

TEST_F(TargetSubfolder, OffersTheSourcesNameMakesTheFolderAndTakesItAsTheTarget) {
  harness.prompts.Input("Alpha").Ok().Yes();
  Press();

  const std::string made = tree.Path("Backup/Alpha");
  ASSERT_EQ(harness.prompts.Asked().size(), 3u);
  const testing_support::AskedPrompt& box = Asked(0);
  EXPECT_EQ(box.kind, PromptKind::Input);
  EXPECT_EQ(box.text,
            text::ReplaceAll(Text(msg::kNameOfNewFolderIn), "C:\\", tree.Path("Backup/")));
  EXPECT_EQ(box.title, kCaption);
  EXPECT_EQ(box.defaultText, "Alpha");
  const QLabel* line = Find<QLabel>(window, "lblTargetFolderIsEmpty");
  EXPECT_EQ(box.leftTwips, twips::Left(&window) + twips::Left(line) + 330);
  EXPECT_EQ(box.topTwips, twips::Top(&window) + twips::Top(line));
  EXPECT_EQ(Asked(1).text, made + " " + Text(msg::kHasBeenCreated));
  EXPECT_EQ(Asked(1).icon, Icon::Information);
  EXPECT_EQ(Asked(2).text, text::ReplaceAll(Text(msg::kUseAsTarget), "E:\\", made));
  EXPECT_EQ(Asked(2).buttons, platform::Buttons::YesNo);
  EXPECT_EQ(Asked(2).icon, Icon::None);
  EXPECT_TRUE(IsFolder(made));
  EXPECT_EQ(Target(), made + "/");
  EXPECT_EQ(ProgramText(line->text()), Text(msg::kTargetFolderIsEmpty));
}

TEST_F(TargetSubfolder, TheSuggestionIsEmptyWithoutASourceOrForTheRoot) {
  for (const char* source : {"", "/"}) {
    SetFolders(source, tree.Path("Backup/"));
    harness.prompts.Clear();
    harness.prompts.Input("");  // cancelled: nothing more is asked
    Press();
    ASSERT_EQ(harness.prompts.Asked().size(), 1u) << source;
    EXPECT_EQ(Asked(0).defaultText, "") << source;
  }
}

// The answer is one level inside the target: separators go, a backslash is an
// ordinary character, and "." or ".." (the target itself, its parent) are refused.
TEST_F(TargetSubfolder, TheNameIsOneFolderLevelInsideTheTarget) {
  const struct {
    const char* answer;
    const char* made;  // nullptr: refused
  } cases[] = {
      {"A/B", "AB"},  {"/Q/", "Q"},    {"A\\B", "A\\B"},
      {".", nullptr}, {"..", nullptr}, {"./", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    harness.prompts.Clear();
    harness.prompts.Input(c.answer).Ok();
    if (c.made != nullptr) harness.prompts.No();
    Press();
    const std::string typed = text::RemoveCharsOf(c.answer, "/");
    if (c.made != nullptr) {
      EXPECT_TRUE(IsFolder(tree.Path("Backup/") + c.made));
      EXPECT_EQ(Asked(1).text, tree.Path("Backup/") + c.made + " " + Text(msg::kHasBeenCreated));
    } else {
      ASSERT_EQ(harness.prompts.Asked().size(), 2u);  // no offer
      EXPECT_EQ(Asked(1).text, Text(msg::kCannotCreateFolder) + " " + tree.Path("Backup/") + typed);
      EXPECT_EQ(Asked(1).icon, Icon::Exclamation);
      EXPECT_EQ(Asked(1).title, kCaption);
    }
    EXPECT_EQ(Target(), tree.Path("Backup/"));
  }
  EXPECT_FALSE(std::filesystem::exists(tree.Path("Backup/A")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.Path()),
                          std::filesystem::directory_iterator()),
            2);  // nothing made beside the target
}

TEST_F(TargetSubfolder, AnAnswerOfOnlySeparatorsAsksNothingMore) {
  harness.prompts.Input("//");
  Press();
  EXPECT_EQ(harness.prompts.Asked().size(), 1u);
}

TEST_F(TargetSubfolder, AnExistingFolderIsReportedAndStillOffered) {
  tree.File("Backup/Old/x.txt", "x");
  harness.prompts.Input("Old").Ok().Yes();
  Press();
  EXPECT_EQ(Asked(1).text, tree.Path("Backup/Old") + " " + Text(msg::kAlreadyExists));
  EXPECT_EQ(Asked(1).icon, Icon::Information);
  EXPECT_EQ(Target(), tree.Path("Backup/Old/"));
  EXPECT_EQ(tree.Read("Backup/Old/x.txt"), "x");
}

TEST_F(TargetSubfolder, AnExistingFileIsReportedWithItsLowerCasedNameAndNothingIsOffered) {
  tree.File("Backup/Notes.TXT", "keep");
  harness.prompts.Input("Notes.TXT").Ok();
  Press();
  ASSERT_EQ(harness.prompts.Asked().size(), 2u);
  EXPECT_EQ(Asked(1).text, Text(msg::kCannotCreateFolder) + " " + tree.Path("Backup/Notes.TXT") +
                               "\r\n" + Text(msg::kAFileNamed) + " notes.txt " +
                               Text(msg::kAlreadyExistsIn) + " " + tree.Path("Backup/") + ".");
  EXPECT_EQ(Asked(1).icon, Icon::Exclamation);
  EXPECT_EQ(tree.Read("Backup/Notes.TXT"), "keep");
  EXPECT_EQ(Target(), tree.Path("Backup/"));
}

// A link in the target leads out of it: it is neither made nor offered.
TEST_F(TargetSubfolder, ALinkInTheTargetIsNotAFolderOfIt) {
  tree.Folder("Elsewhere");
  tree.Symlink("Backup/Out", tree.Path("Elsewhere"));
  harness.prompts.Input("Out").Ok();
  Press();
  ASSERT_EQ(harness.prompts.Asked().size(), 2u);
  EXPECT_EQ(Asked(1).text, Text(msg::kCannotCreateFolder) + " " + tree.Path("Backup/Out"));
  EXPECT_EQ(Target(), tree.Path("Backup/"));
}

TEST_F(TargetSubfolder, ANameTheFileSystemRefusesGetsTheFailureText) {
  const std::string name(300, 'n');
  harness.prompts.Input(name).Ok();
  Press();
  ASSERT_EQ(harness.prompts.Asked().size(), 2u);
  EXPECT_EQ(Asked(1).text, Text(msg::kCannotCreateFolder) + " " + tree.Path("Backup/") + name);
}

// With the target above the source, the suggestion names the source itself:
// found, offered, and refused as the target; the target stays.
TEST_F(TargetSubfolder, TheSourceItselfIsRefusedAsTheTarget) {
  SetFolders(tree.Path("Projects/Alpha/"), tree.Path("Projects/"));
  harness.prompts.Input("Alpha").Ok().Yes().Ok();
  Press();
  ASSERT_EQ(harness.prompts.Asked().size(), 4u);
  EXPECT_EQ(Asked(1).text, tree.Path("Projects/Alpha") + " " + Text(msg::kAlreadyExists));
  EXPECT_EQ(Asked(3).text, Text(msg::kTargetIsSource));
  EXPECT_EQ(Asked(3).title, "Target disk or folder");
  EXPECT_EQ(Target(), tree.Path("Projects/"));
}

// The new target passes the folder dialog's whole rule: a subfolder that is the
// user's trash is refused as the dialog refuses it, and stays on disk.
TEST_F(TargetSubfolder, ARecycleBinIsNotTakenAsTheTarget) {
  tree.Folder("Backup/Trash");
  setenv("XDG_DATA_HOME", tree.Path("Backup").c_str(), 1);
  harness.prompts.Input("Trash").Ok().Yes().Ok();
  Press();
  unsetenv("XDG_DATA_HOME");
  ASSERT_EQ(harness.prompts.Asked().size(), 4u);
  EXPECT_EQ(Asked(3).text, "A recycle bin cannot be a backup source or target.");
  EXPECT_EQ(Asked(3).title, "Target disk or folder");
  EXPECT_EQ(Asked(3).icon, Icon::Exclamation);
  EXPECT_EQ(Target(), tree.Path("Backup/"));
  EXPECT_TRUE(IsFolder(tree.Path("Backup/Trash")));
}

TEST_F(TargetSubfolder, NeedsATargetThatExists) {
  SetFolders(tree.Path("Projects/Alpha/"), "");
  harness.prompts.Ok();
  Press();
  EXPECT_EQ(harness.prompts.Last().text, "A target folder must first be specified.");
  EXPECT_EQ(harness.prompts.Last().icon, Icon::Information);
  EXPECT_EQ(harness.prompts.Last().title, kCaption);

  SetFolders(tree.Path("Projects/Alpha/"), tree.Path("Gone/"));
  harness.prompts.Clear();
  harness.prompts.Yes();
  Press();
  ASSERT_EQ(harness.prompts.Asked().size(), 1u);
  EXPECT_EQ(Asked(0).text,
            Text(msg::kTargetDoesNotExist) + "\r\n\r\n" + Text(msg::kAskClearTarget));
  EXPECT_EQ(Asked(0).icon, Icon::None);
  EXPECT_EQ(Target(), "");
}

}  // namespace
