// SPDX-License-Identifier: GPL-3.0-or-later
// The list button's second job through the main window: with no subfolder
// included it lists the source folder's own files in the report window, which
// keeps its pause and cancel; the main window stays usable, but no operation
// starts inside the listing, and Quit during it ends the program afterwards.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "gui/main/FolderPanel.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"
#include "tests/gui/main/OperationsWindow.h"
#include "tests/support/qt/FindControl.h"
#include "tests/support/qt/Mnemonics.h"

namespace {

using testing_support::Find;
using testing_support::OperationsWindow;
using testing_support::Press;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string Caption(const QWidget* control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(control))
    return testing_support::CaptionWords(button);
  return ProgramText(qobject_cast<const QLabel*>(control)->text());
}

// A source of three files and one subfolder that is not included, so that the
// list button offers the source's own files.
class SourceListing : public testing::Test {
 protected:
  SourceListing() {
    w.tree.File("src/b.txt", "bravo");
    w.tree.File("src/A.txt", "alpha!");
    w.tree.File("src/large.bin", std::int64_t{1500100});
    w.tree.Folder("src/sub");
    w.tree.Folder("tgt");
    w.SetFolders(w.tree.Path("src"), w.tree.Path("tgt"));
    testing_support::PartOf<gui::FolderPanel>(w.main()).RefreshSourceFolderDisplay();
    testing_support::PartOf<gui::FolderPanel>(w.main()).RefreshTargetFolderDisplay();
  }

  QPushButton* ListButton() { return w.Get("cmdListSubFolders"); }
  std::string Source() const { return w.tree.Path("src/"); }
  std::string Heading() const { return w.Text(msg::kFilesIn) + " " + Source() + "\r\n\r\n"; }
  std::string Total() const {
    return "\r\n" + w.Text(msg::kTotalSize) + " 1,500,111 bytes (1.43 Mb)";
  }
  bool FirstLineWritten() { return Contains(w.report().ReportText(), "A.txt"); }

  common::ScopedNumberFormat grouping{",", "."};  // whatever the test machine's locale
  OperationsWindow w;
};

TEST_F(SourceListing, ListsTheFilesSortedWithTheirSizesAndTheTotal) {
  ASSERT_EQ(Caption(ListButton()), w.Text(msg::kListFilesInSource));
  bool menuEnabledMeanwhile = false;
  w.events.When([&] { return FirstLineWritten(); },
                [&] {
                  menuEnabledMeanwhile = w.Get<QGroupBox>("fraMenu")->isEnabled() &&
                                         w.Get("cmdBackupModifiedFiles")->isEnabled();
                });
  Press(ListButton());

  gui::ReportWindow& report = w.report();
  EXPECT_TRUE(w.ReportShown());
  EXPECT_EQ(ProgramText(report.windowTitle()), w.Text(msg::kFilesInSourceFolder));
  EXPECT_EQ(report.ReportText(), Heading() +
                                     "A.txt (6 bytes)\r\n"
                                     "b.txt (5 bytes)\r\n"
                                     "large.bin (1,500,100 bytes)\r\n" +
                                     Total());
  EXPECT_EQ(Caption(Find<QLabel>(report, "lblSourceDirpath")), Source());
  EXPECT_EQ(Caption(Find<QLabel>(report, "lblTargetDirpath")), "3 files");
  EXPECT_EQ(Caption(Find<QLabel>(report, "lblFileHeading")), "");
  // Done: copy and close offered, no pause.
  EXPECT_TRUE(Find<QPushButton>(report, "cmdCopyToClipboard")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(report, "cmdPauseContinue")->isVisible());
  EXPECT_TRUE(Find<QPushButton>(report, "cmdCancelClose")->isVisible());
  EXPECT_EQ(Caption(Find<QPushButton>(report, "cmdCancelClose")), w.Text(msg::kClose));
  EXPECT_TRUE(w.Get("cmdReportScreen")->isEnabled());
  // The listing is no operation: the main window was never disabled.
  EXPECT_TRUE(menuEnabledMeanwhile);
  EXPECT_TRUE(w.events.AllStepsDone());
  EXPECT_TRUE(w.prompts.Asked().empty());
}

TEST_F(SourceListing, ExcludedSourceFilesAreListedWithTheNoteAfterTheTotal) {
  gui::SetCheckValue(w.Get<QCheckBox>("chkExcludeFilesInSourceFolder"), setup::CheckBox::Ticked);
  Press(ListButton());
  EXPECT_TRUE(
      Contains(w.report().ReportText(), Total() + "\r\n\r\n" + w.Text(msg::kSourceFilesExcluded)))
      << w.report().ReportText();
}

TEST_F(SourceListing, CancelDuringAPauseEndsTheLinesAndStillWritesTheWholeTotal) {
  gui::ReportWindow& report = w.report();
  QPushButton* pause = Find<QPushButton>(report, "cmdPauseContinue");
  bool pauseOffered = false;
  w.events.When([&] { return FirstLineWritten(); },
                [&] {
                  pauseOffered = pause->isVisible() && Caption(pause) == "Pause";
                  pause->click();
                });
  w.events.When([&] { return w.runner().Run().blnPaused; },
                [&] { Find<QPushButton>(report, "cmdCancelClose")->click(); });
  Press(ListButton());

  EXPECT_TRUE(pauseOffered);
  EXPECT_EQ(report.ReportText(), Heading() + "A.txt (6 bytes)\r\n" + Total());
  EXPECT_EQ(Caption(Find<QPushButton>(report, "cmdCancelClose")), w.Text(msg::kClose));
}

TEST_F(SourceListing, NothingElseRunsDuringTheListing) {
  w.tree.File("tgt/old.txt", "old");
  w.events.When([&] { return FirstLineWritten(); },
                [&] {
                  Press(ListButton());
                  Press(w.Get("cmdCheckBackupState"));
                });
  Press(ListButton());
  EXPECT_TRUE(w.events.AllStepsDone());
  EXPECT_EQ(ProgramText(w.report().windowTitle()), w.Text(msg::kFilesInSourceFolder));
  EXPECT_EQ(w.report().ReportText(), Heading() +
                                         "A.txt (6 bytes)\r\n"
                                         "b.txt (5 bytes)\r\n"
                                         "large.bin (1,500,100 bytes)\r\n" +
                                         Total());
  EXPECT_TRUE(w.prompts.Asked().empty());
}

TEST_F(SourceListing, QuitDuringTheListingEndsItAndThenTheProgram) {
  bool shownAfterQuit = false;
  w.events.When([&] { return FirstLineWritten(); },
                [&] {
                  Press(w.Get("cmdQuit"));
                  shownAfterQuit = w.main().isVisible();
                });
  Press(ListButton());
  EXPECT_TRUE(shownAfterQuit);
  EXPECT_FALSE(w.main().isVisible());
  EXPECT_FALSE(w.ReportShown());
}

TEST_F(SourceListing, ASourceGoneSinceItWasChosenIsNamedAsTheReason) {
  std::filesystem::remove_all(w.tree.Path("src"));
  w.prompts.Ok();
  Press(ListButton());
  ASSERT_EQ(w.prompts.Asked().size(), 1u);
  EXPECT_EQ(w.prompts.Asked()[0].text, std::strerror(ENOENT));
  EXPECT_EQ(w.prompts.Asked()[0].title, w.Text(msg::kListFilesInSource));
  EXPECT_EQ(w.prompts.Asked()[0].icon, platform::Icon::Exclamation);
  EXPECT_FALSE(w.ReportShown());
}

}  // namespace
