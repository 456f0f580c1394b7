// SPDX-License-Identifier: GPL-3.0-or-later
// The confirm dialog as a back-up started by hand shows it: its question for
// one file or several, its answers, and its place over the main window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "common/Messages.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "tests/gui/main/OperationsWindow.h"
#include "tests/support/qt/FindControl.h"

namespace {

using testing_support::Find;
using testing_support::OperationsWindow;
using testing_support::Press;

bool Exists(const std::string& path) {
  return std::filesystem::exists(path);
}

TEST(ConfirmOperation, AsksAboutTheFileWhenTheSourceHoldsJustOne) {
  struct Case {
    int files;
    bool subfolder;
    int message;
  };
  for (const Case c : {Case{1, false, msg::kAskBackUpFile}, Case{1, true, msg::kAskBackUpFiles},
                       Case{2, false, msg::kAskBackUpFiles}}) {
    OperationsWindow w;
    for (int i = 0; i < c.files; ++i) w.tree.File("src/f" + std::to_string(i), "x");
    if (c.subfolder) w.tree.Folder("src/sub");
    w.tree.Folder("tgt");
    w.SetFolders(w.tree.Path("src"), w.tree.Path("tgt"));
    w.AnswerConfirmation(false);
    Press(w.Get("cmdBackupAllFiles"));
    EXPECT_EQ(w.confirmQuestion, w.Text(c.message)) << c.files << " files, " << c.subfolder;
    EXPECT_FALSE(Exists(w.tree.Path("tgt/f0")));
  }
}

TEST(ConfirmOperation, ShowsItsTextsAndFollowsTheMainWindow) {
  OperationsWindow w;
  gui::MainWindow& main = w.main();
  w.tree.File("src/a.txt", "alpha");
  w.tree.Folder("tgt");
  w.SetFolders(w.tree.Path("src"), w.tree.Path("tgt"));
  for (const QPoint place : {QPoint(40, 30), QPoint(200, 120)}) {
    main.move(place);
    std::string title, description;
    QPoint shownAt;
    w.OnConfirmDialog([&](gui::ConfirmOperationDialog& dialog) {
      title = ProgramText(dialog.windowTitle());
      description = ProgramText(Find<QLabel>(dialog, "lblDescr")->text());
      shownAt = dialog.pos();
      Find<QPushButton>(dialog, "cmdNo")->click();
    });
    Press(w.Get("cmdBackupModifiedFiles"));
    EXPECT_EQ(title, "Confirm operation");
    EXPECT_EQ(description, "Please check the settings above carefully before proceeding.");
    const int top = twips::Top(&main) + twips::Top(Find<QGroupBox>(main, "fraMenu")) +
                    twips::Top(w.Get("cmdHelp")) + 180;
    const int left =
        twips::Left(&main) +
        platform::PixelsToTwips(w.Get<QLineEdit>("txbSetupFile")->mapTo(&main, QPoint()).x()) + 120;
    EXPECT_EQ(shownAt, QPoint(platform::TwipsToPixels(left), platform::TwipsToPixels(top)));
  }
}

// Enter answers with the default button, Yes; Escape declines as No does.
TEST(ConfirmOperation, EnterConfirmsAndEscapeDeclines) {
  for (const bool enter : {true, false}) {
    OperationsWindow w;
    w.tree.File("src/a.txt", "alpha");
    w.tree.Folder("tgt");
    w.SetFolders(w.tree.Path("src"), w.tree.Path("tgt"));
    w.OnConfirmDialog([enter](gui::ConfirmOperationDialog& dialog) {
      QKeyEvent key(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog,
                                  &key);
      if (dialog.isVisible()) {
        ADD_FAILURE() << "the key left the dialog open";
        dialog.close();
      }
    });
    Press(w.Get("cmdBackupModifiedFiles"));
    EXPECT_EQ(Exists(w.tree.Path("tgt/a.txt")), enter) << (enter ? "Enter" : "Escape");
  }
}

TEST(ConfirmOperation, NoAndTheCloseBoxDeclineAndEmptyTheSetupFileBox) {
  for (const bool closeBox : {false, true}) {
    OperationsWindow w;
    w.tree.File("src/a.txt", "alpha");
    w.tree.Folder("tgt");
    w.SetFolders(w.tree.Path("src"), w.tree.Path("tgt"));
    QLineEdit* setupFile = w.Get<QLineEdit>("txbSetupFile");
    SetPath(setupFile, "/home/user/daily.qmb");
    setupFile->show();
    // A Yes before must not carry over to a dialog closed without an answer.
    w.AnswerConfirmation(true);
    Press(w.Get("cmdBackupModifiedFiles"));
    ASSERT_EQ(w.tree.Read("tgt/a.txt"), "alpha");
    ASSERT_EQ(PathOf(setupFile), "/home/user/daily.qmb");
    setupFile->show();

    w.tree.File("src/b.txt", "bravo");
    w.OnConfirmDialog([closeBox](gui::ConfirmOperationDialog& dialog) {
      if (closeBox) {
        dialog.close();
      } else {
        Find<QPushButton>(dialog, "cmdNo")->click();
      }
    });
    Press(w.Get("cmdBackupModifiedFiles"));
    EXPECT_FALSE(Exists(w.tree.Path("tgt/b.txt"))) << "close box " << closeBox;
    EXPECT_EQ(PathOf(setupFile), "");
    EXPECT_TRUE(setupFile->isHidden());
  }
}

}  // namespace
