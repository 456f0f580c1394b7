// The controls of the main window's setup files, made on the design grid and
// shared by the classes that handle them: the Setup button, the setup-file
// box, the setup frame and the save frame.
#pragma once

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gui {

class FocusFollowsMouse;

struct SetupControls {
  SetupControls(QWidget& window, QGroupBox& menu, FocusFollowsMouse& focus);

  QPushButton* cmdSetup;
  QLineEdit* txbSetupFile;  // read-only; PathOf/SetPath
  QGroupBox* fraSetup;
  QPushButton* cmdLoadSetup;
  QPushButton* cmdSaveSetup;
  QPushButton* cmdClearSetup;
  QPushButton* cmdRestoreSetup;
  QPushButton* cmdKeepSetup;
  QGroupBox* fraSaveSetup;
  QPushButton* cmdSaveSetupForNextRun;
  QPushButton* cmdSaveSetupAsOperationFile;
  QPushButton* cmdSaveSetupInBothWays;
  QPushButton* cmdDontSaveSetup;
};

}  // namespace gui
