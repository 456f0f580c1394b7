// The main window's load event, its two timers, and the ways the program ends.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/Messages.h"
#include "common/PreviousRunRecord.h"
#include "common/VersionText.h"
#include "gui/main/MainWindow.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupModel.h"

namespace gui {

void MainWindow::Form_Load(const std::string& commandLine) {
  strCommandLine = commandLine;
  ConnectFolderEvents();
  // main has loaded this file into the catalogue before making the window.
  strProgramTextFile = common::ProgramTextFileName();
  strProgramName = GetText(msg::kProgramName);
  strVersion = common::ProgramVersionText();

  SetFontName(this, "Arial");
  InitialiseMainWindow();
  strLastRunSetupFile = LastRunSetupFilePath();
  ArrangeMainWindow();
  PlaceWindow();

  cmdReportScreen->setEnabled(false);
  cmdSelectSubfolders->setEnabled(false);
  cmdListSubFolders->setEnabled(false);
  SetBackColors(this, kBackColour);
  fraCopyright->hide();
  show();
  setWindowTitle(WidgetText(strProgramName + " " + strVersion));

  ShowPreviousRun();
  strRecycleBinNames = {"", "RECYCLED", "RECYCLER", "$RECYCLE.BIN"};
  FocusNextStep();
  Clock->start(1000);

  // Also takes the snapshot for "Restore setup" and keeps Quit from storing
  // the setup again within the next 11 ticks.
  LoadSetupFromLastRun();
  RefreshTargetEmptyLabel();

  blnStartupCompleted = true;
  blnScheduledTask = false;
}

void MainWindow::ShowPreviousRun() {
  const std::string previous =
      common::RecordThisRun(services_.records, services_.clock, GetText(msg::kRecordKeyPath),
                            GetText(msg::kPreviousRunValueName));
  lblPreviousRun->setText(previous.empty()
                              ? QString()
                              : WidgetText(GetText(msg::kPreviousRunValueName) + ": " + previous));
  lblPreviousRun->show();
  lblWarningReFilesInUse[0]->show();
}

void MainWindow::Clock_Timer() {
  txbSetupFile->setToolTip(WidgetText(setup::ToolTipForLongText(PathOf(txbSetupFile), 60)));
  cmdClearFolder[2]->setVisible(!txbExcludedFilepaths->text().isEmpty());
  if (blnSetupJustStored) {
    ++intTicksSinceSetupStored;
    if (intTicksSinceSetupStored > 10) blnSetupJustStored = false;
  }
  RefreshReportScreenButton();
  services_.events.ProcessEvents();
}

void MainWindow::StartIgnoringMouseUp() {
  releases_->IgnoreReleasesFor(1000);
}

bool MainWindow::SetupToBeSavedOnQuit() const {
  return CheckValue(chkSaveSetupOnQuit) == 1 && !blnSetupJustStored;
}

void MainWindow::cmdQuit_MouseUp() {
  if (releases_->Ignoring()) return;
  if (SetupToBeSavedOnQuit()) {
    txbSetupFile->hide();
    if (!SaveSetupFile(strLastRunSetupFile, true))
      services_.prompts.Inform(GetText(msg::kSetupForNextRunNotSaved), GetText(msg::kError),
                               platform::Icon::Exclamation);
  }
  EndProgram();
}

void MainWindow::EndProgram() {
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

}  // namespace gui
