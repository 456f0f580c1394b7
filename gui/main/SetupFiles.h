// The main window's setup files: the setup-file box, the last-run setup file
// with its just-stored flag, the snapshot for "Restore setup", the writing of a
// setup with its "Setup saved" notice, and the setup menu's button and frames.
#pragma once

#include <QObject>
#include <cstdint>
#include <string>

#include "gui/main/Services.h"
#include "setup/Setup.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gui {

class FocusFollowsMouse;
class PopUpNotice;

class SetupFiles final : public QObject {
  Q_OBJECT

 public:
  SetupFiles(QWidget& window, QGroupBox& menu, const Services& services, FocusFollowsMouse& focus);

  // Start-up: the box empty and hidden; where the last-run setup file lies.
  void Initialise();
  // qmb.usr in the program's subfolder of the per-user data folder, or "".
  const std::string& LastRunSetupFile() const { return lastRunSetupFile_; }

  // Writes setup to path; on failure the file is as it was. The notice pops up
  // beside the Setup button.
  bool SaveSetupFile(const std::string& path, const Setup& setup, bool showNotice);

  // The last-run setup has just been loaded or saved: Quit does not save it
  // again within the next 11 ticks.
  void SetupStored();
  bool SetupJustStored() const { return setupJustStored_; }
  // Every second: the box's tool tip, and the count of ticks since storing.
  void Tick();

  void RememberSetup(const Setup& setup) { snapshot_ = setup; }
  const Setup& Snapshot() const { return snapshot_; }

  // The box is shown with the lower area, when it names a file.
  void ShowFileBox(bool lowerAreaShown);
  void HideFileBox();
  void ClearFileName();
  void HideSaveMenu();

 private:
  QWidget& window_;
  Services services_;
  std::string lastRunSetupFile_;
  bool setupJustStored_ = false;
  std::int16_t ticksSinceSetupStored_ = 0;
  Setup snapshot_;
  PopUpNotice* popUp_ = nullptr;  // made on first use, afterwards only hidden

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
