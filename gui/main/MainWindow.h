// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it makes its parts (the folders, the options, the setup
// files, the operations, the information and the shutdown countdown), places
// them, and passes between them what one needs of another. It holds the menu
// frame with Quit, the start-up with its unattended run and the end of the
// program, and the timer that refreshes the window every second; everything
// else belongs to a part.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "gui/main/FolderPanel.h"
#include "gui/main/OperationRunner.h"
#include "gui/main/OptionsPanel.h"
#include "gui/main/Services.h"
#include "gui/main/SetupFiles.h"
#include "setup/Setup.h"

class QGroupBox;
class QPushButton;
class QTimer;

namespace gui {

class ButtonRelease;
class FocusFollowsMouse;
class InformationPanel;
class ShutdownCountdown;

class MainWindow final : public QWidget,
                         private FolderPanel::Host,
                         private OperationRunner::Host,
                         private SetupFiles::Host {
  Q_OBJECT

 public:
  explicit MainWindow(const Services& services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // --- Start-up and the end (gui/main/MainWindowStartup.cpp) ----------------------------
  // The load event: everything from the fixed texts to the last-run setup. The
  // catalogue is loaded before the window is made (app/ProgramText.h).
  void Form_Load();
  void InitialiseMainWindow();
  void ArrangeMainWindow();
  void PlaceWindow();  // top, centred left, height from the menu frame
  // The timer's tick, every second once started.
  void RefreshEverySecond();
  // A command line asked for an unattended run: it starts from the event loop,
  // after the load event, so that a Quit during its back-up ends the program.
  void StartUnattendedRun(bool shutdownAfter);
  // Backs up new and modified files with the setup the load event read, asking
  // no confirmation, ticks "On quit save setup for next run", and then, when
  // asked, shuts the computer down, whatever the back-up's outcome. The program
  // stays open afterwards.
  void RunUnattended(bool shutdownAfter);

  // --- The setup in the parts (gui/main/MainWindow.cpp) ---------------------------------
  setup::Setup ReadSetup() const override;
  void WriteSetup(const setup::Setup& setup) override;
  void ClearSetup() override;
  void RememberSetup() override;  // the snapshot for "Restore setup"
  // Every setup file is read here: 0 when the whole file was read, 62 when it
  // ended early, else the error number. A target the folder dialog would
  // refuse, and folders that are gone, are dropped.
  std::int16_t LoadOperationFile(const std::string& path) override;

  void FocusNextStep() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectEvents();
  void PutMenuFirstInTabOrder();
  void ClearSetupFields();  // the defaults, with any setup menu left as it is
  // The lower area follows the menu frame: shown while the frame is enabled.
  void ShowLowerArea();
  void cmdQuit_Released();  // Quit during a run stops the run and quits after it
  void cmdQuit_MouseUp();
  void EndProgram();  // every window closed, no further events

  // FolderPanel::Host, and the PartHost of every part
  bool StartupCompleted() const override { return startupCompleted_; }
  bool ReportShown() const override;
  void RefreshReportScreenButton() override;
  void ShowListOffer(const ListOffer& offer) override;
  void ShowSkipList() override;
  void ClearSetupFileName() override;
  // OperationRunner::Host
  void ShowFileExtension(const std::string& extension) override;
  void FillChoices(engine::OperationChoices& choices) const override;
  bool DetailedReportsSuppressed() const override;
  void ClearSourceFolder() override;
  void ShowFileExistenceNote(const std::string& note) override;
  void RestoreFileExistenceNote() override;
  void ForgetSetupFile() override;
  void BeginWalk(const std::string& trimmedSkipList) override;
  void EndWalk() override;
  void RefreshFolderDisplays() override;
  void QuitAfterRun() override;
  // SetupFiles::Host
  void LoadSetupFromLastRun() override;
  void DescribeFolders(bool askIfTargetUnreadable) override;
  void EnableMenu(bool enabled) override;
  void ShowSaveSetupOnQuit(bool shown) override;

  Services services_;
  bool startupCompleted_ = false;  // the load event has done its normal part
  bool ending_ = false;            // Quit or the close box: nothing more is started
  ButtonRelease* releases_;
  FocusFollowsMouse* focus_;
  QGroupBox* fraMenu;
  InformationPanel* information_;
  FolderPanel* folders_;
  OperationRunner* operations_;
  OptionsPanel* options_;
  SetupFiles* setupFiles_;
  ShutdownCountdown* shutdown_;
  QPushButton* cmdQuit;
  QTimer* refreshTimer;  // every 1000 ms once started
};

}  // namespace gui
