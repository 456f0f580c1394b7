// The confirm dialog: its question for one file or several, its answers, and
// its place over the main window.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "tests/gui/OperationsWindow.h"
#include "tests/support/qt/FindControl.h"

namespace {

using testing_support::Find;
using testing_support::OperationsWindow;

TEST(ConfirmOperation, AsksAboutTheFileWhenTheSourceHoldsJustOne) {
  struct Case {
    int files;
    bool subfolder;
    int message;
  };
  for (const Case c : {Case{1, false, 134}, Case{1, true, 135}, Case{2, false, 135}}) {
    OperationsWindow w;
    for (int i = 0; i < c.files; ++i) w.tree.File("src/f" + std::to_string(i), "x");
    if (c.subfolder) w.tree.Folder("src/sub");
    w.SetFolders(w.tree.Path("src"), w.tree.Path("tgt"));
    w.main().run.blnBackupOperation = true;
    w.main().run.blnSubfoldersExist = c.subfolder;
    w.AnswerConfirmation(true);
    EXPECT_TRUE(w.main().ConfirmOperation());
    EXPECT_EQ(w.confirmQuestion, w.Text(c.message)) << c.files << " files, " << c.subfolder;
  }
}

TEST(ConfirmOperation, ShowsItsTextsAndFollowsTheMainWindow) {
  OperationsWindow w;
  gui::MainWindow& main = w.main();
  main.run.blnBackupOperation = true;
  for (const QPoint place : {QPoint(40, 30), QPoint(200, 120)}) {
    main.move(place);
    std::string title, description;
    QPoint shownAt;
    w.OnConfirmDialog([&](gui::ConfirmOperationDialog& dialog) {
      title = ProgramText(dialog.windowTitle());
      description = ProgramText(Find<QLabel>(dialog, "lblDescr")->text());
      shownAt = dialog.pos();
      Find<QPushButton>(dialog, "cmdYes")->click();
    });
    EXPECT_TRUE(main.ConfirmOperation());
    EXPECT_EQ(title, "Confirm operation");
    EXPECT_EQ(description, "Please check the settings above carefully before proceeding.");
    const int top = twips::Top(&main) + twips::Top(main.fraMenu) + twips::Top(main.cmdHelp) + 180;
    const int left = twips::Left(&main) +
                     platform::PixelsToTwips(main.txbSetupFile->mapTo(&main, QPoint()).x()) + 120;
    EXPECT_EQ(shownAt, QPoint(platform::TwipsToPixels(left), platform::TwipsToPixels(top)));
  }
}

TEST(ConfirmOperation, NoAndTheCloseBoxDeclineAndEmptyTheSetupFileBox) {
  for (const bool closeBox : {false, true}) {
    OperationsWindow w;
    gui::MainWindow& main = w.main();
    main.run.blnBackupOperation = true;
    SetPath(main.txbSetupFile, "/home/user/daily.qmb");
    main.txbSetupFile->show();
    // A Yes before must not carry over to a dialog closed without an answer.
    w.AnswerConfirmation(true);
    ASSERT_TRUE(main.ConfirmOperation());
    main.txbSetupFile->show();
    w.OnConfirmDialog([closeBox](gui::ConfirmOperationDialog& dialog) {
      if (closeBox) {
        dialog.close();
      } else {
        Find<QPushButton>(dialog, "cmdNo")->click();
      }
    });
    EXPECT_FALSE(main.ConfirmOperation()) << "close box " << closeBox;
    EXPECT_EQ(PathOf(main.txbSetupFile), "");
    EXPECT_TRUE(main.txbSetupFile->isHidden());
  }
}

}  // namespace
