// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's load event with the unattended run that may follow it, its
// refresh every second, and the ways the program ends.
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "common/Messages.h"
#include "common/PreviousRunRecord.h"
#include "common/VersionText.h"
#include "gui/main/InformationPanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/main/OverdueBackupLine.h"
#include "gui/main/SetupFiles.h"
#include "gui/main/ShutdownCountdown.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/DriveRoot.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

// How long the notice after an unattended run offers to cancel the shutdown.
constexpr std::uint16_t kShutdownNoticeMilliseconds = 60000;

}  // namespace

void MainWindow::Form_Load() {
  SetFontName(this, "Arial");
  InitialiseMainWindow();
  ArrangeMainWindow();
  PlaceWindow();

  operations_->StartDisabled();
  folders_->StartDisabled();
  SetBackColors(this, design::kBackColour);
  information_->HidePublisher();
  show();
  setWindowTitle(
      WidgetText(services_.texts.GetText(msg::kProgramName) + " " + common::ProgramVersionText()));

  information_->ShowPreviousRun(common::RecordThisRun(
      services_.records, services_.clock, services_.texts.GetText(msg::kRecordKeyPath),
      services_.texts.GetText(msg::kPreviousRunValueName)));
  FocusNextStep();
  refreshTimer->start(1000);

  // Keeps Quit from storing the setup again within the next 11 ticks; the
  // snapshot for "Restore setup" is the setup loaded.
  LoadSetupFromLastRun();
  RememberSetup();
  folders_->RefreshTargetEmptyLabel();
  ShowOverdueBackup(*this, services_, ReadSetup().targetFolder);
  startupCompleted_ = true;
}

void MainWindow::StartUnattendedRun(bool shutdownAfter) {
  QTimer::singleShot(0, this, [this, shutdownAfter] { RunUnattended(shutdownAfter); });
}

void MainWindow::RunUnattended(bool shutdownAfter) {
  if (ending_) return;
  show();
  operations_->SetScheduledTask(true);
  options_->TickSaveSetupOnQuit();
  operations_->cmdBackupModifiedFiles_MouseUp();
  operations_->SetScheduledTask(false);
  // Quit or the close box during the back-up ended the program: no shutdown.
  if (shutdownAfter && !ending_) shutdown_->ShutDownComputer(kShutdownNoticeMilliseconds);
}

void MainWindow::InitialiseMainWindow() {
  folders_->Initialise();
  platform::SetCurrentDirectoryToDriveRoot();
  information_->Initialise();
  setupFiles_->Initialise();
  options_->FillModifiedSinceList();
  ClearSetup();
}

void MainWindow::ArrangeMainWindow() {
  const int width = twips::Width(this);
  folders_->ArrangeIntroduction(width);
  information_->Arrange(width);
}

void MainWindow::PlaceWindow() {
  information_->HidePreviousRun();
  resize(width(), platform::TwipsToPixels(twips::Top(fraMenu) + twips::Height(fraMenu) +
                                          design::kBelowMenu));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenWidth = screen != nullptr ? screen->geometry().width() : width();
  move((screenWidth - width()) / 2, platform::TwipsToPixels(design::kWindowTop));
}

void MainWindow::RefreshEverySecond() {
  setupFiles_->Tick();
  options_->RefreshSkipListClearButton();
  operations_->RefreshReportScreenButton();
  services_.events.ProcessEvents();
}

void MainWindow::cmdQuit_Released() {
  if (!operations_->OperationRunning()) {
    cmdQuit_MouseUp();
    return;
  }
  // The walk is on the call stack below this handler: stop it, and quit once
  // RunOperation has returned.
  operations_->StopForQuit();
}

void MainWindow::cmdQuit_MouseUp() {
  if (releases_->Ignoring()) return;
  if (options_->SaveSetupOnQuit() && !setupFiles_->SetupJustStored()) {
    setupFiles_->HideFileBox();
    setupFiles_->SaveLastRunSetup(true);
  }
  EndProgram();
}

void MainWindow::EndProgram() {
  ending_ = true;
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box ends the program and saves nothing. A run under way is on the
  // call stack below this event: stop it, so that the event loop can end once
  // the walk has returned instead of copying on unseen.
  event->accept();
  ending_ = true;
  if (operations_->OperationRunning()) operations_->StopForEnding();
  QCoreApplication::quit();
}

}  // namespace gui
