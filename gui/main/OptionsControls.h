// The controls of the main window's options part, made on the design grid:
// the extension, the skip list with its Clear button, the modified-since list
// and the three option check boxes.
#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gui {

struct OptionsControls {
  explicit OptionsControls(QWidget& window);

  QLabel* lblBackupOnlyExtension;
  QLineEdit* txbFileExtension;
  QLabel* lblSkipFilepaths;
  QLineEdit* txbExcludedFilepaths;
  QPushButton* cmdClearFolder2;  // cmdClearFolder(2), beside the skip list
  QComboBox* cboModifiedSince;   // item data: the largest age in days, -1 any
  QCheckBox* chkPauseAfterFirstCopy;
  QCheckBox* chkSuppressDetailedReports;
  QCheckBox* chkSaveSetupOnQuit;
};

}  // namespace gui
