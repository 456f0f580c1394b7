#include "gui/main/SetupControls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/FocusFollowsMouse.h"

namespace gui {

using namespace design;

SetupControls::SetupControls(QWidget& window, QGroupBox& menu, FocusFollowsMouse& focus)
    : cmdSetup(MenuButton(&menu, "cmdSetup", "Setup", kSetupTop)),
      txbSetupFile(ReadOnlyBox(&window, "txbSetupFile", kRight, kSetupFileTop, kRightWidth)) {
  // The setup menu's frames, placed beside the menu when shown.
  const int left = kSetupFrameLeft;
  const int top = kSetupFrameTop;
  const int inner = kSetupFrameButtonWidth;
  const int x = kSetupFrameButtonLeft;
  auto row = SetupMenuRow;
  fraSetup = Frame(&window, "fraSetup", left, top, kSetupFrameWidth, SetupFrameHeight(5));
  cmdLoadSetup = Button(fraSetup, "cmdLoadSetup", "Load setup", x, row(0), inner);
  cmdSaveSetup = Button(fraSetup, "cmdSaveSetup", "Save setup", x, row(1), inner);
  cmdClearSetup = Button(fraSetup, "cmdClearSetup", "Clear setup", x, row(2), inner);
  cmdRestoreSetup = Button(fraSetup, "cmdRestoreSetup", "Restore setup", x, row(3), inner);
  cmdKeepSetup = Button(fraSetup, "cmdKeepSetup", "Not now", x, row(4), inner);
  fraSaveSetup = Frame(&window, "fraSaveSetup", left, top, kSetupFrameWidth, SetupFrameHeight(4));
  cmdSaveSetupForNextRun =
      Button(fraSaveSetup, "cmdSaveSetupForNextRun", "Save setup for next run", x, row(0), inner);
  cmdSaveSetupAsOperationFile = Button(fraSaveSetup, "cmdSaveSetupAsOperationFile",
                                       "Save setup in setup file", x, row(1), inner);
  cmdSaveSetupInBothWays =
      Button(fraSaveSetup, "cmdSaveSetupInBothWays", "Save setup in both ways", x, row(2), inner);
  cmdDontSaveSetup = Button(fraSaveSetup, "cmdDontSaveSetup", "Not now", x, row(3), inner);
  fraSetup->hide();
  fraSaveSetup->hide();
  for (QAbstractButton* button :
       {cmdSetup, cmdLoadSetup, cmdSaveSetup, cmdClearSetup, cmdRestoreSetup, cmdKeepSetup,
        cmdSaveSetupForNextRun, cmdSaveSetupAsOperationFile, cmdSaveSetupInBothWays,
        cmdDontSaveSetup})
    focus.Add(button);
}

}  // namespace gui
