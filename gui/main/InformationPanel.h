// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's information: the warning about files in use (which also
// shows the driver's note while it searches for a file to process), the
// previous-run line, the publisher frame with its web link, and the Help button
// with the help viewer.
#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "gui/main/Services.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace gui {

class ButtonRelease;
class FocusFollowsMouse;
class HelpViewer;

class InformationPanel final : public QObject {
  Q_OBJECT

 public:
  InformationPanel(QWidget& window, QGroupBox& menu, const Services& services,
                   ButtonRelease& releases, FocusFollowsMouse& focus);

  // Start-up: the fixed texts; the warning and the publisher frame wait hidden.
  void Initialise();
  // Start-up's arrangement of the labels, for a window `windowWidth` twips wide.
  void Arrange(int windowWidth);
  void HidePreviousRun();
  void HidePublisher();
  // The previous start ("" on a first start), and the warning, both shown.
  void ShowPreviousRun(const std::string& previous);
  // The warning and the publisher frame of the lower area.
  void ShowLowerArea(bool shown);

  // While the driver searches for a file to process, the warning gives way to
  // its note, in red; afterwards the warning is back as it was.
  void ShowFileExistenceNote(const std::string& note);
  void RestoreFileExistenceNote();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The help file in the viewer, over the main window.
  void cmdHelp_MouseUp();
  // The publisher's web address (message 122); "" when there is none.
  std::string WebAddress() const;
  // A label to click only when there is an address to open.
  void OfferWebLink();
  void lblPublisher_Click();

  QWidget& window_;
  Services services_;
  ButtonRelease& releases_;
  HelpViewer* viewer_ = nullptr;  // made on first use, afterwards only shown and hidden
  QString savedWarning_;
  bool savedWarningVisible_ = false;

  QPushButton* cmdHelp;
  QLabel* lblPreviousRun;
  QLabel* lblWarningReFilesInUse;  // lblWarningReFilesInUse(0), an array of one
  QGroupBox* fraCopyright;
  QLabel* lblCopyrightNotice;
  QLabel* lblPub_URL;
  QLabel* lblPublisher;
};

}  // namespace gui
