// SPDX-License-Identifier: GPL-3.0-or-later
// The report window's controls, made once with the window as their parent and
// named as in the design, so that tests find them by name.
#pragma once

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace gui {

struct ReportControls {
  QLabel* lblSourceDirpath = nullptr;
  QLabel* lblTargetDirpath = nullptr;
  QLabel* lblFileHeading = nullptr;  // "File now being copied: "
  QLabel* lblFileName = nullptr;
  QPlainTextEdit* txbText = nullptr;
  QLabel* lblBytesCopied = nullptr;
  QLabel* lblFreeSpace = nullptr;
  QLabel* lblTimeLeft = nullptr;  // added below the labels: done of the totals and the time left
  QPushButton* cmdCopyToClipboard = nullptr;
  QPushButton* cmdPauseContinue = nullptr;
  QPushButton* cmdCancelClose = nullptr;
  QCheckBox* chkSuppressDisplayOfReport = nullptr;
};

// The controls in the window, in their reading order.
ReportControls CreateReportControls(QWidget* window);

// Every control at its design place and shown, the window at its design size.
void PlaceByDesign(QWidget* window);

}  // namespace gui
