// The driver that takes an operation from its checks to its summary, the
// confirm dialog, the report window's host, and Quit during a run.
#include "gui/main/OperationRunner.h"

#include <QGroupBox>
#include <QPushButton>

#include "common/Messages.h"
#include "engine/OperationDriver.h"
#include "engine/RunLog.h"
#include "engine/SourceFileListing.h"
#include "engine/TargetInUse.h"
#include "folders/FolderServices.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/report/ConfirmOperationDialog.h"
#include "gui/report/ReportWindow.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/TargetLock.h"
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
      cmdReportScreen(MenuButton(&menu, "cmdReportScreen", "Display report screen", kReportTop)) {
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
    host_.NormaliseExtension();
    engine::OperationChoices choices;
    choices.listButtonCaption = ProgramText(cmdListSubFolders->text());
    host_.FillChoices(choices);
    engine::OperationContext ctx = RunContext(choices);
    if (!engine::ValidateOperation(ctx, *this)) return;
    // A back-up holds its target until it returns; one that another run holds
    // is refused with the message that names the holder.
    platform::TargetLock lock;
    if (engine::LockTargetForRun(ctx, lock)) RunCheckedOperation(ctx);
  });
}

void OperationRunner::RunSourceListing(std::int32_t n) {
  RunAlone([this, n] {
    engine::OperationChoices choices;
    choices.listButtonCaption = ProgramText(cmdListSubFolders->text());
    engine::OperationContext ctx = RunContext(choices);
    ReportWindow& report = ReportScreen();
    report.StartRunLog(services_.fs, services_.clock.Now(), engine::kListFilesWord);
    engine::ListSourceFiles(ctx, *this, n);
    report.FinishRunLog();
  });
}

// Steps after the checks: the reset, the report window, the walk with the main
// window disabled but for Quit, and the summary; the whole report also goes to
// the run's log.
void OperationRunner::RunCheckedOperation(engine::OperationContext& ctx) {
  ReportWindow& report = ReportScreen();
  report.StartRunLog(services_.fs, services_.clock.Now(), engine::OperationWord(run_.intOperation));
  const std::string skipList = engine::ResetRun(ctx);
  report.BeginRun(engine::ReportWindowCaption(ctx));
  engine::WriteHeaderLine(ctx);
  report.ShowAndActivate();

  host_.BeginWalk(skipList);
  engine::WalkSourceTree(ctx);
  host_.EndWalk();

  engine::WriteSummary(ctx);
  report.FinishRunLog();
  report.EndRun(run_.strWindowCaption);
  host_.RefreshFolderDisplays();
  report.BringForwardIfVisible();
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
