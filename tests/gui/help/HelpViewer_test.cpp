// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: the file shown from its beginning over the owner window, the
// cut of a long file between its two notes, an empty or unreadable file, the
// reading at every activation, the minimum size and the Close button's place.
#include "gui/help/HelpViewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <cerrno>
#include <string>

#include "gui/widgets/Mnemonics.h"
#include "platform/PosixFileSystem.h"
#include "platform/qt/Twips.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/Mnemonics.h"

namespace {

using gui::HelpViewer;
using platform::TwipsToPixels;

// The notes as the viewer shows them (LF line breaks).
const std::string kHeadNote =
    "NOTE: This file is too large to display entirely in this textbox.\n"
    "To view the entire contents of the file load it into NotePad,\n"
    "WordPad or some other text editor.\n\n";
const std::string kTailNote = "NOTE: Entire contents of file have not been displayed.\n";

// The first n code points of a text of characters of one to three bytes.
std::string Characters(long n) {
  static const char* const kPieces[] = {"a", "é", "\n", "€", "z"};
  std::string text;
  for (long i = 0; i < n; ++i) text += kPieces[i % 5];
  return text;
}

class HelpViewerTest : public ::testing::Test {
 protected:
  HelpViewerTest() {
    owner.setGeometry(120, 90, 640, 520);
    owner.show();
  }

  void Help() { viewer.ShowOver(owner, file, "Quillmere help"); }
  std::string Shown() const { return viewer.txbText1->toPlainText().toStdString(); }

  testing_support::TestTree tree;
  std::string file = tree.Path("qmb_help.txt");
  platform::PosixFileSystem posix;
  platform::FaultyFileSystem fs{posix};
  testing_support::ScriptedPrompts prompts;
  QWidget owner;
  HelpViewer viewer{fs, prompts, &owner};
};

TEST_F(HelpViewerTest, ShowsTheFileFromItsBeginningOverItsOwner) {
  tree.File("qmb_help.txt", "Quillmere help\r\n\r\nFirst steps\nNext line\n");
  Help();

  EXPECT_TRUE(viewer.isVisible());
  EXPECT_FALSE(viewer.isModal());
  EXPECT_EQ(viewer.windowTitle(), "Quillmere help");
  EXPECT_EQ(viewer.strFilename, file);
  EXPECT_EQ(Shown(), "Quillmere help\n\nFirst steps\nNext line\n");
  EXPECT_TRUE(viewer.txbText1->isReadOnly());
  EXPECT_EQ(viewer.txbText1->textCursor().position(), 0);
  EXPECT_EQ(gui::CaptionText(*viewer.cmdClose), "Close");
  EXPECT_EQ(testing_support::MnemonicFaults(testing_support::MnemonicsInUse(viewer)), "");
  EXPECT_EQ(testing_support::MnemonicOf(viewer.cmdClose->text()), QLatin1Char('c'));
  EXPECT_TRUE(prompts.Asked().empty());

  // 380 twips below and 100 right of the owner's corner, 200 narrower, 480 lower.
  EXPECT_EQ(viewer.x(), TwipsToPixels(twips::Left(&owner) + 100));
  EXPECT_EQ(viewer.y(), TwipsToPixels(twips::Top(&owner) + 380));
  EXPECT_EQ(viewer.width(), TwipsToPixels(twips::Width(&owner) - 200));
  EXPECT_EQ(viewer.height(), TwipsToPixels(twips::Height(&owner) - 480));
}

// Escape closes the viewer as Close does, wherever the focus is in it.
TEST_F(HelpViewerTest, EscapeClosesTheViewer) {
  tree.File("qmb_help.txt", "Quillmere help\n");
  for (QWidget* focus :
       {static_cast<QWidget*>(viewer.txbText1), static_cast<QWidget*>(viewer.cmdClose)}) {
    Help();
    ASSERT_TRUE(viewer.isVisible());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    EXPECT_FALSE(viewer.isVisible());
  }
}

TEST_F(HelpViewerTest, AFileOf65530CharactersIsCutBetweenTheNotes) {
  // The notes count with CR LF line breaks: 4 and 1 of them.
  const long head = static_cast<long>(kHeadNote.size()) + 4;
  const long tail = static_cast<long>(kTailNote.size()) + 1;
  for (const long length : {65530L, 65531L, 200000L}) {
    tree.File("qmb_help.txt", Characters(length));
    Help();
    EXPECT_EQ(Shown(), kHeadNote + Characters(65530 - head - tail) + "\n\n" + kTailNote) << length;
  }
}

TEST_F(HelpViewerTest, AFileOf65529CharactersIsShownWhole) {
  const std::string text = Characters(65529);  // about 120,000 bytes
  tree.File("qmb_help.txt", text);
  Help();
  EXPECT_EQ(Shown(), text);
}

// The program's own help stays well within the limit, so that it is never cut.
TEST_F(HelpViewerTest, TheProgramsHelpFileIsShownWhole) {
  file = std::string(QM_SOURCE_DIR) + "/common/" + HelpViewer::kHelpFileName;
  Help();
  std::string text;
  platform::FsError error;
  ASSERT_TRUE(posix.ReadTextFile(file, text, error)) << error.description;
  EXPECT_EQ(Shown(), text);
  EXPECT_LT(text.size(), 40000u);
}

TEST_F(HelpViewerTest, AnEmptyFileIsReportedAndTheViewerHides) {
  tree.File("qmb_help.txt", "");
  prompts.Ok();
  Help();
  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_EQ(prompts.Last().text, "File is empty!");
  EXPECT_EQ(prompts.Last().title, "Error");
  EXPECT_EQ(prompts.Last().icon, platform::Icon::Exclamation);
  EXPECT_FALSE(viewer.isVisible());
}

TEST_F(HelpViewerTest, AFileThatCannotBeReadIsReportedWithItsReason) {
  tree.File("qmb_help.txt", "help");
  fs.Fail(platform::FsOperation::ReadTextFile, EACCES);
  prompts.Ok();
  Help();
  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_EQ(prompts.Last().text, "Error 70.  Permission denied");
  EXPECT_EQ(prompts.Last().title, "Error reading file");
  EXPECT_EQ(prompts.Last().icon, platform::Icon::Exclamation);
  EXPECT_FALSE(viewer.isVisible());

  fs.ClearFaults();
  file = tree.Path("missing.txt");
  prompts.Ok();
  Help();
  EXPECT_EQ(prompts.Last().text, "Error 76.  No such file or directory");
  EXPECT_FALSE(viewer.isVisible());
}

TEST_F(HelpViewerTest, TheFileIsReadAgainAtEveryShowingAndActivation) {
  tree.File("qmb_help.txt", "first");
  Help();
  viewer.cmdClose->click();
  EXPECT_FALSE(viewer.isVisible());

  tree.File("qmb_help.txt", "second");
  Help();
  EXPECT_EQ(Shown(), "second");

  // Back from the owner window: read again and shown from the start.
  tree.File("qmb_help.txt", "third\nline");
  QTextCursor end = viewer.txbText1->textCursor();
  end.movePosition(QTextCursor::End);
  viewer.txbText1->setTextCursor(end);
  owner.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &owner);
  viewer.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &viewer);
  EXPECT_EQ(Shown(), "third\nline");
  EXPECT_EQ(viewer.txbText1->textCursor().position(), 0);
}

TEST_F(HelpViewerTest, KeepsItsMinimumSizeWithCloseCentredBelowTheText) {
  tree.File("qmb_help.txt", "help");
  Help();
  viewer.resize(40, 30);
  QApplication::processEvents();
  EXPECT_GE(twips::Width(&viewer), 4000);
  EXPECT_GE(twips::Height(&viewer), 3000);
  EXPECT_LT(twips::Width(&viewer), 4000 + 15);
  EXPECT_LT(twips::Height(&viewer), 3000 + 15);

  for (const QSize size : {QSize(300, 220), QSize(900, 700)}) {
    viewer.resize(size);
    QApplication::processEvents();
    const QRect text = viewer.txbText1->geometry();
    const QRect close = viewer.cmdClose->geometry();
    EXPECT_EQ(text.topLeft(), QPoint(TwipsToPixels(105), TwipsToPixels(105)));
    EXPECT_EQ(text.width(), TwipsToPixels(twips::Width(&viewer) - 320));
    EXPECT_EQ(text.height(), TwipsToPixels(twips::Height(&viewer) - 1200));
    EXPECT_EQ(close.top(),
              TwipsToPixels(twips::Top(viewer.txbText1) + twips::Height(viewer.txbText1) + 100));
    EXPECT_LE(std::abs(close.left() + close.width() / 2 - viewer.width() / 2), 1);
    EXPECT_LE(close.bottom(), viewer.height());
  }
}

TEST_F(HelpViewerTest, AMaximisedViewerStaysSoAndAMinimisedOneIsPlacedAgain) {
  tree.File("qmb_help.txt", "help");
  Help();
  viewer.showMaximized();
  QApplication::processEvents();
  const QSize maximised = viewer.size();
  Help();
  EXPECT_TRUE(viewer.isMaximized());
  EXPECT_EQ(viewer.size(), maximised);

  viewer.showNormal();
  viewer.move(5, 5);
  viewer.showMinimized();
  QApplication::processEvents();
  Help();
  EXPECT_FALSE(viewer.isMinimized());
  EXPECT_EQ(viewer.x(), TwipsToPixels(twips::Left(&owner) + 100));
  EXPECT_EQ(viewer.y(), TwipsToPixels(twips::Top(&owner) + 380));
}

}  // namespace
