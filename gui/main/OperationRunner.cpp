// SPDX-License-Identifier: GPL-3.0-or-later
// The operation buttons, which hand their operation to the engine's
// RunOperation with the windows' part in it, and Quit during a run.
#include "gui/main/OperationRunner.h"

#include <QGroupBox>

#include "common/Messages.h"
#include "engine/BackupSettings.h"
#include "engine/NoticeSettings.h"
#include "engine/RunOperation.h"
#include "gui/main/WindowRun.h"
#include "gui/report/ReportWindow.h"
#include "gui/widgets/ButtonRelease.h"

namespace gui {

OperationRunner::OperationRunner(QWidget& window, QGroupBox& menu, Host& host,
                                 const Services& services, ButtonRelease& releases,
                                 FocusFollowsMouse& focus)
    : QObject(&window),
      host_(host),
      services_(services),
      releases_(releases),
      runPrompts_(services_.prompts, endingDuringRun_),
      buttons_(menu, releases, focus, [this](engine::Operation operation) { Start(operation); }),
      report_(window, menu, host, services_, releases,
              {.state = run_, .operationRunning = operationRunning_, .buttons = buttons_}),
      operationHost_(window, host, services_, run_, report_) {}

void OperationRunner::Start(engine::Operation operation) {
  if (!releases_.Ignoring() && !operationRunning_) RunOperation(operation);
}

void OperationRunner::StartDisabled() {
  report_.DisableButton();
  buttons_.DisableList();
}

void OperationRunner::ShowListOffer(const ListOffer& offer) {
  buttons_.ShowListOffer(offer,
                         services_.texts.GetText(offer.sourceFiles ? msg::kListFilesInSource
                                                                   : msg::kListIncludedSubfolders));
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
  return {host_.ReadSetup(),     choices,         run_,
          ReportScreen().Sink(), services_.fs,    runPrompts_,
          services_.events,      services_.clock, services_.texts};
}

void OperationRunner::RunOperation(engine::Operation operation) {
  RunAlone([this, operation] {
    run_.intOperation = operation;
    // Read at each run, so that a changed settings file counts from the next back-up.
    run_.blnVerify = engine::ReadBackupSettings(engine::SettingsFilePath()).verify;
    engine::OperationChoices choices;
    choices.listButtonCaption = buttons_.ListCaption();
    choices.listsSourceFiles = buttons_.ListsSourceFiles();
    host_.FillChoices(choices);
    engine::OperationContext ctx = RunContext(choices);
    WindowRun hooks(ReportScreen(), host_, services_, run_);
    engine::RunOperation(ctx, operationHost_, hooks);
  });
}

void OperationRunner::StopForEnding() {
  endingDuringRun_ = true;
  run_.blnStop = true;
  report_.EndPause();
}

void OperationRunner::StopForQuit() {
  quitWhenRunEnds_ = true;
  StopForEnding();
}

}  // namespace gui
