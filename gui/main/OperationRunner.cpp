// SPDX-License-Identifier: GPL-3.0-or-later
// The operation buttons, which hand their operation to the engine's
// RunOperation with the windows' part in it, the confirm dialog, the report
// window's host, and Quit during a run.
#include "gui/main/OperationRunner.h"

#include <QGroupBox>
#include <QPushButton>

#include "common/Messages.h"
#include "engine/OperationDriver.h"
#include "engine/RunOperation.h"
#include "folders/FolderServices.h"
#include "gui/Texts.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/report/ConfirmOperationDialog.h"
#include "gui/report/ReportWindow.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

using namespace design;

namespace {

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

bool HasFilesOrFolders(platform::FileSystem& fs, const std::string& folder) {
  long count = 0;
  platform::FsError error;
  if (folders::CountAllFiles(fs, folder, count, error) && count > 0) return true;
  return folders::CountSubfolders(fs, folder, count, error) && count > 0;
}

// The windows' part in a run: the report window shown and framed, the run's
// log, the main window's controls disabled while the walk runs.
class WindowRun final : public engine::RunHooks {
 public:
  WindowRun(ReportWindow& report, OperationRunner::Host& host, const Services& services,
            const engine::RunState& run)
      : report_(report), host_(host), services_(services), run_(run) {}

  // Backing up all files over earlier copies copies every one of them again.
  bool AgreeToBackUpAll(const std::string& target) override {
    if (!HasFilesOrFolders(services_.fs, target)) return true;
    return services_.prompts.AskYesNo(BackUpAllOverEarlierCopies(target), kConfirmationTitle);
  }
  void ShowFileExtension(const std::string& extension) override {
    host_.ShowFileExtension(extension);
  }
  void StartRunLog(const engine::RunLogStart& start) override {
    report_.StartRunLog(services_.fs, start);
  }
  void FinishRunLog() override { report_.FinishRunLog(); }
  void BeginReport(const std::string& caption) override { report_.BeginRun(caption); }
  void BeginWalk(const std::string& trimmedSkipList) override {
    report_.ShowAndActivate();
    host_.BeginWalk(trimmedSkipList);
  }
  void EndWalk() override { host_.EndWalk(); }
  void EndRun() override {
    report_.EndRun(run_.strWindowCaption);
    host_.RefreshFolderDisplays();
    report_.BringForwardIfVisible();
  }

 private:
  ReportWindow& report_;
  OperationRunner::Host& host_;
  const Services& services_;
  const engine::RunState& run_;
};

}  // namespace

OperationRunner::OperationRunner(QWidget& window, QGroupBox& menu, Host& host,
                                 const Services& services, ButtonRelease& releases,
                                 FocusFollowsMouse& focus)
    : QObject(&window),
      window_(window),
      host_(host),
      services_(services),
      releases_(releases),
      runPrompts_(std::make_unique<QuitAwarePrompts>(services_.prompts, endingDuringRun_)),
      cmdListSubFolders(
          MenuButton(&menu, "cmdListSubFolders", engine::kListFoldersCaption, kListTop)),
      cmdCheckBackupState(
          MenuButton(&menu, "cmdCheckBackupState", engine::kCheckBackupStateCaption, kCheckTop)),
      cmdBackupAllFiles(
          MenuButton(&menu, "cmdBackupAllFiles", engine::kBackupAllFilesCaption, kAllTop)),
      cmdBackupModifiedFiles(MenuButton(&menu, "cmdBackupModifiedFiles",
                                        engine::kBackupModifiedFilesCaption, kModifiedTop)),
      cmdReportScreen(MenuButton(&menu, "cmdReportScreen", kReportScreenCaption, kReportTop)) {
  // cmdReportScreen follows the mouse neither: its focus waits for the report window.
  for (QAbstractButton* button :
       {cmdListSubFolders, cmdCheckBackupState, cmdBackupAllFiles, cmdBackupModifiedFiles})
    focus.Add(button);
  releases.Attach(cmdListSubFolders, [this] { cmdListSubFolders_MouseUp(); });
  releases.Attach(cmdCheckBackupState, [this] { cmdCheckBackupState_MouseUp(); });
  releases.Attach(cmdBackupAllFiles, [this] { cmdBackupAllFiles_MouseUp(); });
  releases.Attach(cmdBackupModifiedFiles, [this] { cmdBackupModifiedFiles_MouseUp(); });
  releases.Attach(cmdReportScreen, [this] { cmdReportScreen_MouseUp(); });
}

OperationRunner::~OperationRunner() {
  // The windows this runner hosts go first.
  delete confirm_;
  delete report_;
}

bool OperationRunner::MayStart() const {
  return !releases_.Ignoring() && !operationRunning_;
}

void OperationRunner::cmdListSubFolders_MouseUp() {
  if (MayStart()) RunOperation(engine::Operation::ListFolders);
}

void OperationRunner::cmdCheckBackupState_MouseUp() {
  if (MayStart()) RunOperation(engine::Operation::CheckBackupState);
}

void OperationRunner::cmdBackupAllFiles_MouseUp() {
  if (MayStart()) RunOperation(engine::Operation::BackupAllFiles);
}

void OperationRunner::cmdBackupModifiedFiles_MouseUp() {
  if (MayStart()) RunOperation(engine::Operation::BackupModifiedFiles);
}

void OperationRunner::cmdReportScreen_MouseUp() {
  if (!MayStart()) return;
  ReportScreen().ShowLastReport();
}

void OperationRunner::StartDisabled() {
  cmdReportScreen->setEnabled(false);
  cmdListSubFolders->setEnabled(false);
}

void OperationRunner::ShowListOffer(const ListOffer& offer) {
  listsSourceFiles_ = offer.sourceFiles;
  cmdListSubFolders->setText(WidgetText(
      GetText(offer.sourceFiles ? msg::kListFilesInSource : msg::kListIncludedSubfolders)));
  cmdListSubFolders->setEnabled(offer.enabled);
}

void OperationRunner::FocusBackUpButton() {
  if (cmdBackupModifiedFiles->isEnabled()) FocusIfPossible(cmdBackupModifiedFiles);
}

void OperationRunner::RefreshReportScreenButton() {
  cmdReportScreen->setEnabled(!operationRunning_ && report_ != nullptr &&
                              report_->ReportLength() > 0);
}

bool OperationRunner::ReportShown() const {
  return report_ != nullptr && report_->isVisible();
}

ReportWindow& OperationRunner::ReportScreen() {
  if (report_ == nullptr)
    report_ = new ReportWindow(window_, *this, services_.texts, services_.events, services_.clock);
  return *report_;
}

void OperationRunner::RunAlone(const std::function<void()>& run) {
  if (operationRunning_) return;
  operationRunning_ = true;
  run();
  operationRunning_ = false;
  // Whatever disabled the button during the run, the report is on offer now.
  RefreshReportScreenButton();
  endingDuringRun_ = false;
  if (quitWhenRunEnds_) {
    quitWhenRunEnds_ = false;
    host_.QuitAfterRun();
  }
}

engine::OperationContext OperationRunner::RunContext(const engine::OperationChoices& choices) {
  return {host_.ReadSetup(), choices,         run_,
          ReportScreen(),    services_.fs,    *runPrompts_,
          services_.events,  services_.clock, services_.texts};
}

void OperationRunner::RunOperation(engine::Operation operation) {
  RunAlone([this, operation] {
    run_.intOperation = operation;
    engine::OperationChoices choices;
    choices.listButtonCaption = ProgramText(cmdListSubFolders->text());
    choices.listsSourceFiles = listsSourceFiles_;
    host_.FillChoices(choices);
    engine::OperationContext ctx = RunContext(choices);
    WindowRun hooks(ReportScreen(), host_, services_, run_);
    engine::RunOperation(ctx, *this, hooks);
  });
}

bool OperationRunner::ConfirmOperation() {
  if (confirm_ == nullptr) confirm_ = new ConfirmOperationDialog(window_, services_.texts);
  ConfirmRequest request;
  request.backupOperation = run_.blnBackupOperation;
  long files = 0;
  platform::FsError error;
  request.singleFile =
      run_.blnBackupOperation && !run_.blnSubfoldersExist &&
      folders::CountAllFiles(services_.fs, host_.ReadSetup().sourceFolder, files, error) &&
      files == 1;
  // Over the lower part of the main window: level with the Help button, in the
  // column of the setup-file box.
  request.topLeft = QPoint(twips::Left(&window_) + kRight + 120,
                           twips::Top(&window_) + kMenuTop + kHelpTop + 180);
  const bool yes = confirm_->Confirm(request);
  if (!yes) host_.ForgetSetupFile();
  window_.update();
  return yes;
}

ReportHost::Anchors OperationRunner::SmallFormAnchors() const {
  return {BesideMenuRow(kListTop), kTargetBoxTop};
}

void OperationRunner::EnableReportScreenButton() {
  cmdReportScreen->setEnabled(true);
}

void OperationRunner::ReportClosed() {
  // A cancelled walk may still be ending: the button waits for the run's end.
  if (!operationRunning_) cmdReportScreen->setEnabled(true);
}

void OperationRunner::StopForEnding() {
  endingDuringRun_ = true;
  run_.blnStop = true;
  if (report_ != nullptr) report_->EndPause();
}

void OperationRunner::StopForQuit() {
  quitWhenRunEnds_ = true;
  StopForEnding();
}

}  // namespace gui
