// The four operation buttons, the driver that takes an operation from its checks
// to its summary, the confirm dialog, "Display report screen", and Quit during a
// run.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "common/LineBreak.h"
#include "common/Messages.h"
#include "engine/OperationDriver.h"
#include "folders/FolderServices.h"
#include "gui/main/MainWindow.h"
#include "gui/report/ConfirmOperationDialog.h"
#include "gui/report/ReportHost.h"
#include "gui/report/ReportWindow.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using platform::Icon;

using common::kCrLf;
constexpr const char* kSourceNotSpecified = "The source disk or folder must first be specified.";
constexpr const char* kTargetNotSpecified = "The target disk or folder must first be specified.";
const QColor kNoteColour{255, 0, 0};

std::string Caption(const QPushButton* button) {
  return ProgramText(button->text());
}

std::string Source(const MainWindow& main) {
  return PathOf(main.txbDirectory[0]);
}

std::string Target(const MainWindow& main) {
  return PathOf(main.txbDirectory[1]);
}

// The line under the target box says the target is empty. Start-up also shows
// it to say the target is not empty, which must not turn the check away.
bool TargetShownAsEmpty(const MainWindow& main) {
  const QLabel* label = main.lblTargetFolderIsEmpty;
  if (!label->isVisible()) return false;
  const std::string shown = ProgramText(label->text());
  return shown == main.GetText(msg::kTargetFolderIsEmpty) ||
         shown == "The target folder is empty." || shown == "The target disk is empty.";
}

bool HasFilesOrFolders(MainWindow& main, const std::string& folder) {
  if (folders::CountAllFiles(main.services().fs, folder).count > 0) return true;
  std::string errorText;
  int errorNumber = 0;
  return folders::CountSubfolders(main.services().fs, folder, errorText, errorNumber) > 0;
}

void SetNoteLook(QLabel* label, int pointSize, const QColor& colour) {
  QFont font = label->font();
  font.setPointSize(pointSize);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// What the driver's checks do to the main window.
class MainWindowHost final : public engine::OperationHost {
 public:
  explicit MainWindowHost(MainWindow& main) : main_(main) {}

  void ClearSourceFolder() override {
    SetPath(main_.txbDirectory[0], "");
    main_.RefreshSourceFolderDisplay();
  }

  void ShowFileExistenceNote(const std::string& note) override {
    QLabel* label = main_.lblWarningReFilesInUse[0];
    savedCaption_ = label->text();
    savedVisible_ = !label->isHidden();
    label->setText(WidgetText(note));
    SetNoteLook(label, 10, kNoteColour);
    label->show();
    // The search that follows blocks the window: the note must be painted first.
    label->repaint();
  }

  void RestoreFileExistenceNote() override {
    QLabel* label = main_.lblWarningReFilesInUse[0];
    label->setText(savedCaption_);
    label->setVisible(savedVisible_);
    SetNoteLook(label, 8, Qt::black);
    label->repaint();
  }

  bool ConfirmOperation() override { return main_.ConfirmOperation(); }

 private:
  MainWindow& main_;
  QString savedCaption_;
  bool savedVisible_ = false;
};

// Once the user has pressed Quit during a run, the run winds down without
// asking anything more: questions are declined and notices go unshown.
class QuitAwarePrompts final : public platform::Prompts {
 public:
  QuitAwarePrompts(platform::Prompts& prompts, const bool& quitting)
      : prompts_(prompts), quitting_(quitting) {}

  platform::Answer ShowMessage(const platform::Message& message) override {
    if (!quitting_) return prompts_.ShowMessage(message);
    return message.buttons == platform::Buttons::YesNo ? platform::Answer::No
                                                       : platform::Answer::Ok;
  }
  std::string InputBox(const platform::InputRequest& request) override {
    return quitting_ ? "" : prompts_.InputBox(request);
  }
  std::string OpenFile(const platform::FileDialogRequest& request) override {
    return quitting_ ? "" : prompts_.OpenFile(request);
  }
  std::string SaveFile(const platform::FileDialogRequest& request) override {
    return quitting_ ? "" : prompts_.SaveFile(request);
  }
  std::string BrowseForFolder(const std::string& title) override {
    return quitting_ ? "" : prompts_.BrowseForFolder(title);
  }

 private:
  platform::Prompts& prompts_;
  const bool& quitting_;
};

engine::OperationChoices Choices(const MainWindow& main) {
  const QVariant days = main.cboModifiedSince->currentData();
  return {Caption(main.cmdListSubFolders), ProgramText(main.cboModifiedSince->currentText()),
          days.isValid() ? days.toInt() : -1};
}

// Where the report window of the main window places itself, and what it reads.
class MainWindowReportHost final : public ReportHost {
 public:
  explicit MainWindowReportHost(MainWindow& main) : main_(main) {}

  engine::RunState& RunState() override { return main_.run; }
  bool DetailedReportsSuppressed() const override {
    return CheckValue(main_.chkSuppressDetailedReports) == 1;
  }
  bool ListingRuns() const override {
    return main_.run.blnListFolders ||
           ProgramText(main_.cmdListSubFolders->text()) == main_.GetText(msg::kListFilesInSource);
  }
  Anchors SmallFormAnchors() const override {
    return {TopInWindow(main_.cmdListSubFolders, &main_),
            TopInWindow(main_.txbDirectory[1], &main_)};
  }
  void ReportClosed() override {
    if (!main_.OperationRunning()) main_.cmdReportScreen->setEnabled(true);
  }

 private:
  static int TopInWindow(const QWidget* control, const QWidget* window) {
    return platform::PixelsToTwips(control->mapTo(window, QPoint(0, 0)).y());
  }
  MainWindow& main_;
};

// Steps after the checks: the reset, the report window, the walk with the main
// window disabled but for Quit, and the summary.
void RunCheckedOperation(MainWindow& main, engine::OperationContext& ctx, ReportWindow& report) {
  SetText(main.txbExcludedFilepaths, engine::ResetRun(ctx));
  report.BeginRun(engine::ReportWindowCaption(ctx));
  engine::WriteHeaderLine(ctx);
  report.ShowAndActivate();

  main.lblTargetFolderIsEmpty->hide();
  main.lblFreeSpace->hide();
  SetControlsEnabled(&main, false, {.alsoLabels = true});
  main.cmdQuit->setEnabled(true);
  engine::WalkSourceTree(ctx);
  SetControlsEnabled(&main, true, {.alsoLabels = true});
  main.chkPauseAfterFirstCopy->setEnabled(CheckValue(main.chkSuppressDetailedReports) == 0);

  engine::WriteSummary(ctx);
  report.EndRun(main.run.strWindowCaption);
  main.RefreshSourceFolderDisplay();
  main.RefreshTargetFolderDisplay();
  report.BringForwardIfVisible();
}

}  // namespace

void MainWindow::ConnectOperations() {
  OnRelease(cmdListSubFolders, &MainWindow::cmdListSubFolders_MouseUp);
  OnRelease(cmdCheckBackupState, &MainWindow::cmdCheckBackupState_MouseUp);
  OnRelease(cmdBackupAllFiles, &MainWindow::cmdBackupAllFiles_MouseUp);
  OnRelease(cmdBackupModifiedFiles, &MainWindow::cmdBackupModifiedFiles_MouseUp);
  OnRelease(cmdReportScreen, &MainWindow::cmdReportScreen_MouseUp);
  OnRelease(cmdQuit, &MainWindow::cmdQuit_Released);
}

void MainWindow::ShowFolderNotSpecified(const std::string& title) {
  if (Source(*this).empty()) {
    services_.prompts.Inform(kSourceNotSpecified, title, Icon::Information);
  } else if (Target(*this).empty()) {
    services_.prompts.Inform(kTargetNotSpecified, title, Icon::Information);
  }
}

void MainWindow::cmdListSubFolders_MouseUp() {
  if (releases_->Ignoring() || operationRunning_) return;
  const std::string caption = Caption(cmdListSubFolders);
  if (Source(*this).empty()) {
    services_.prompts.Inform(kSourceNotSpecified, caption, Icon::Information);
  } else if (caption != GetText(msg::kListFilesInSource)) {
    run.intOperation = engine::Operation::ListFolders;
    RunOperation();
  } else if (folders::CountAllFiles(services_.fs, Source(*this)).count == 0) {
    // With this caption the button is about the source folder's own files; the
    // window that lists them is not part of this build, only its empty case.
    services_.prompts.Inform(GetText(msg::kSourceHoldsNoFiles), caption, Icon::Information);
  }
}

void MainWindow::cmdCheckBackupState_MouseUp() {
  if (releases_->Ignoring() || operationRunning_) return;
  const std::string caption = Caption(cmdCheckBackupState);
  if (Source(*this).empty() || Target(*this).empty()) {
    ShowFolderNotSpecified(caption);
  } else if (TargetShownAsEmpty(*this)) {
    services_.prompts.Inform(GetText(msg::kTargetEmptyUseBackupAll), caption, Icon::Information);
  } else {
    run.intOperation = engine::Operation::CheckBackupState;
    RunOperation();
  }
}

void MainWindow::cmdBackupAllFiles_MouseUp() {
  if (releases_->Ignoring() || operationRunning_) return;
  if (Source(*this).empty() || Target(*this).empty()) {
    ShowFolderNotSpecified(Caption(cmdBackupAllFiles));
    return;
  }
  const std::string target = Target(*this);
  if (HasFilesOrFolders(*this, target) &&
      !services_.prompts.AskYesNo(target + " has files or folders." + kCrLf +
                                      "Are you sure you wish to backup ALL files (not just "
                                      "modified files)?",
                                  "Confirmation")) {
    return;
  }
  run.intOperation = engine::Operation::BackupAllFiles;
  RunOperation();
}

void MainWindow::cmdBackupModifiedFiles_MouseUp() {
  if (releases_->Ignoring() || operationRunning_) return;
  if (Source(*this).empty() || Target(*this).empty()) {
    ShowFolderNotSpecified(Caption(cmdBackupModifiedFiles));
    return;
  }
  run.intOperation = engine::Operation::BackupModifiedFiles;
  RunOperation();
}

void MainWindow::RunOperation() {
  // The walk yields to the window: nothing may start a second run inside this one.
  if (operationRunning_) return;
  operationRunning_ = true;
  txbFileExtension_LostFocus();
  run.blnScheduledTask = blnScheduledTask;
  ReportWindow& report = ReportScreen();
  MainWindowHost host(*this);
  QuitAwarePrompts prompts(services_.prompts, endingDuringRun_);
  engine::OperationContext ctx{ReadSetup(),      Choices(*this),  run,
                               report,           services_.fs,    prompts,
                               services_.events, services_.clock, services_.texts};
  if (engine::ValidateOperation(ctx, host)) RunCheckedOperation(*this, ctx, report);
  operationRunning_ = false;
  endingDuringRun_ = false;
  if (quitWhenRunEnds_) {
    quitWhenRunEnds_ = false;
    cmdQuit_MouseUp();
  }
}

void MainWindow::cmdQuit_Released() {
  if (!operationRunning_) {
    cmdQuit_MouseUp();
    return;
  }
  if (releases_->Ignoring()) return;
  // The walk is on the call stack below this handler: stop it, and quit once
  // RunOperation has returned.
  quitWhenRunEnds_ = true;
  StopRunForEnding();
}

void MainWindow::StopRunForEnding() {
  endingDuringRun_ = true;
  run.blnStop = true;
  if (report_ != nullptr) report_->EndPause();
}

bool MainWindow::ConfirmOperation() {
  if (confirm_ == nullptr) confirm_ = new ConfirmOperationDialog(*this, services_.texts);
  ConfirmRequest request;
  request.backupOperation = run.blnBackupOperation;
  request.singleFile = run.blnBackupOperation && !run.blnSubfoldersExist &&
                       folders::CountAllFiles(services_.fs, PathOf(txbDirectory[0])).count == 1;
  request.topLeft = QPoint(
      twips::Left(this) + platform::PixelsToTwips(txbSetupFile->mapTo(this, QPoint()).x()) + 120,
      twips::Top(this) + twips::Top(fraMenu) + twips::Top(cmdHelp) + 180);
  const bool yes = confirm_->Confirm(request);
  if (!yes) {
    SetPath(txbSetupFile, "");
    txbSetupFile->hide();
  }
  update();
  return yes;
}

ReportWindow& MainWindow::ReportScreen() {
  if (reportHost_ == nullptr) reportHost_ = std::make_unique<MainWindowReportHost>(*this);
  if (report_ == nullptr)
    report_ =
        new ReportWindow(*this, *reportHost_, services_.texts, services_.events, services_.clock);
  return *report_;
}

void MainWindow::RefreshReportScreenButton() {
  cmdReportScreen->setEnabled(!operationRunning_ && report_ != nullptr &&
                              report_->ReportLength() > 0);
}

void MainWindow::cmdReportScreen_MouseUp() {
  if (releases_->Ignoring() || operationRunning_) return;
  ReportScreen().ShowLastReport();
}

}  // namespace gui
