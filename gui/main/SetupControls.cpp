#include "gui/main/SetupControls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "gui/Texts.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/FocusFollowsMouse.h"

namespace gui {

using namespace design;

SetupControls::SetupControls(QWidget& window, QGroupBox& menu, FocusFollowsMouse& focus)
    : cmdSetup(MenuButton(&menu, "cmdSetup", texts::kSetupCaption, kSetupTop)),
      txbSetupFile(ReadOnlyBox(&window, "txbSetupFile", kRight, kSetupFileTop, kRightWidth)) {
  // The setup menu's frames, placed beside the menu when shown.
  const int left = kSetupFrameLeft;
  const int top = kSetupFrameTop;
  const int inner = kSetupFrameButtonWidth;
  const int x = kSetupFrameButtonLeft;
  auto row = SetupMenuRow;
  fraSetup = Frame(&window, "fraSetup", left, top, kSetupFrameWidth, SetupFrameHeight(5));
  cmdLoadSetup = Button(fraSetup, "cmdLoadSetup", texts::kLoadSetupCaption, x, row(0), inner);
  cmdSaveSetup = Button(fraSetup, "cmdSaveSetup", texts::kSaveSetupCaption, x, row(1), inner);
  cmdClearSetup = Button(fraSetup, "cmdClearSetup", texts::kClearSetupCaption, x, row(2), inner);
  cmdRestoreSetup =
      Button(fraSetup, "cmdRestoreSetup", texts::kRestoreSetupCaption, x, row(3), inner);
  cmdKeepSetup = Button(fraSetup, "cmdKeepSetup", texts::kNotNowCaption, x, row(4), inner);
  fraSaveSetup = Frame(&window, "fraSaveSetup", left, top, kSetupFrameWidth, SetupFrameHeight(4));
  cmdSaveSetupForNextRun = Button(fraSaveSetup, "cmdSaveSetupForNextRun",
                                  texts::kSaveForNextRunCaption, x, row(0), inner);
  cmdSaveSetupAsOperationFile = Button(fraSaveSetup, "cmdSaveSetupAsOperationFile",
                                       texts::kSaveInSetupFileCaption, x, row(1), inner);
  cmdSaveSetupInBothWays =
      Button(fraSaveSetup, "cmdSaveSetupInBothWays", texts::kSaveBothWaysCaption, x, row(2), inner);
  cmdDontSaveSetup =
      Button(fraSaveSetup, "cmdDontSaveSetup", texts::kNotNowCaption, x, row(3), inner);
  fraSetup->hide();
  fraSaveSetup->hide();
  for (QAbstractButton* button :
       {cmdSetup, cmdLoadSetup, cmdSaveSetup, cmdClearSetup, cmdRestoreSetup, cmdKeepSetup,
        cmdSaveSetupForNextRun, cmdSaveSetupAsOperationFile, cmdSaveSetupInBothWays,
        cmdDontSaveSetup})
    focus.Add(button);
}

}  // namespace gui
