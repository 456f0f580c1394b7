// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it makes its parts (the folders, the options, the setup
// files, the operations, the information and the shutdown countdown) and the
// links that pass between them what one needs of another (WindowSetup,
// FolderLinks, RunLinks). It holds the menu frame with Quit, the start-up with
// its unattended run and the end of the program, and the timer that refreshes
// the window every second; everything else belongs to a part.
#pragma once

#include <QWidget>
#include <memory>

#include "gui/main/MainWindowParts.h"
#include "gui/main/Services.h"
#include "setup/Setup.h"

class QTimer;

namespace gui {

class ButtonRelease;
class FocusFollowsMouse;
class FolderLinks;
class RunLinks;
class ShutdownCountdown;
class WindowSetup;

class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(const Services& services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The load event: everything from the fixed texts to the last-run setup. The
  // catalogue is loaded before the window is made (app/ProgramText.h).
  void Form_Load();
  // Its steps, also for a window that reads no per-user files (the bench).
  void InitialiseMainWindow();
  void ArrangeMainWindow();
  void PlaceWindow();  // top, centred left, height from the menu frame, on the screen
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

  // The setup as the parts hold it now, and written back into them.
  setup::Setup ReadSetup() const;
  void WriteSetup(const setup::Setup& setup);
  // The setup in the parts: also cleared, remembered, loaded; and the focus to
  // the next button the user needs.
  WindowSetup& CurrentSetup() { return *setup_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectEvents();
  void PutMenuFirstInTabOrder();
  void cmdQuit_Released();  // Quit during a run stops the run and quits after it
  void cmdQuit_MouseUp();
  void EndProgram();  // every window closed, no further events

  Services services_;
  bool ending_ = false;  // Quit or the close box: nothing more is started
  MainWindowParts parts_;
  ButtonRelease* releases_;
  FocusFollowsMouse* focus_;
  std::unique_ptr<WindowSetup> setup_;
  std::unique_ptr<FolderLinks> folderLinks_;
  std::unique_ptr<RunLinks> runLinks_;
  ShutdownCountdown* shutdown_ = nullptr;
  QTimer* refreshTimer;  // every 1000 ms once started
};

}  // namespace gui
