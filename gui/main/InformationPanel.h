// The main window's information: the warning about files in use (which also
// shows the driver's note while it searches for a file to process), the
// previous-run line, the publisher frame and the Help button.
#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "common/MessageCatalogue.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace gui {

class FocusFollowsMouse;

class InformationPanel final : public QObject {
  Q_OBJECT

 public:
  InformationPanel(QWidget& window, QGroupBox& menu, const common::MessageCatalogue& texts,
                   FocusFollowsMouse& focus);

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

 private:
  const common::MessageCatalogue& texts_;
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
