// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's operations: the four operation buttons and "Display report
// screen", RunOperation that takes an operation from its checks to its summary
// with the windows' part in it, and Quit during a run. Its parts: the buttons
// (OperationButtons), the report window's side (ReportScreenHost), the
// engine's operation host (WindowOperationHost), the run's hooks (WindowRun)
// and the prompts that fall silent once the program is ending (QuitAwarePrompts).
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "engine/OperationContext.h"
#include "engine/RunState.h"
#include "gui/main/ListOffer.h"
#include "gui/main/OperationButtons.h"
#include "gui/main/OperationRunnerHost.h"
#include "gui/main/QuitAwarePrompts.h"
#include "gui/main/ReportScreenHost.h"
#include "gui/main/Services.h"
#include "gui/main/WindowOperationHost.h"

class QGroupBox;
class QWidget;

namespace gui {

class ButtonRelease;
class FocusFollowsMouse;
class ReportWindow;

class OperationRunner final : public QObject {
  Q_OBJECT

 public:
  using Host = OperationRunnerHost;

  OperationRunner(QWidget& window, QGroupBox& menu, Host& host, const Services& services,
                  ButtonRelease& releases, FocusFollowsMouse& focus);

  // "List included subfolders" waits for a source, "Display report screen" for a report.
  void StartDisabled();
  void ShowListOffer(const ListOffer& offer);
  // FocusNextStep's last rule.
  void FocusBackUpButton() { buttons_.FocusBackUpButton(); }
  // The refresh timer's rule: enabled exactly when the report holds text (not during a run).
  void RefreshReportScreenButton() { report_.RefreshButton(); }
  bool ReportShown() const { return report_.Shown(); }

  // Back up new and modified files: the button's release, and the unattended run's entry.
  void cmdBackupModifiedFiles_MouseUp() { Start(engine::Operation::BackupModifiedFiles); }
  // An unattended run asks for no confirmation and makes no pause.
  void SetScheduledTask(bool scheduled) { run_.blnScheduledTask = scheduled; }
  bool OperationRunning() const { return operationRunning_; }
  const engine::RunState& Run() const { return run_; }
  // The report window, loaded at its first use and kept.
  ReportWindow& ReportScreen() { return report_.Window(); }

  // The program is ending during a run (the close box): stop the walk, ask nothing more.
  void StopForEnding();
  // Quit during a run: stop the walk, and quit once RunOperation has returned.
  void StopForQuit();

 private:
  // A button's release: no release is ignored and no run is under way.
  void Start(engine::Operation operation);
  // One run at a time: an operation or the source listing yields to the window,
  // where no second run may start inside it. Quit or the close box during the
  // run take effect once it has returned.
  void RunAlone(const std::function<void()>& run);
  // What a run works with: the setup as the controls hold it now, the report
  // window, and prompts that fall silent once the program is ending.
  engine::OperationContext RunContext(const engine::OperationChoices& choices);
  // The operation from its button's checks to its summary (engine::RunOperation).
  void RunOperation(engine::Operation operation);

  Host& host_;
  Services services_;
  ButtonRelease& releases_;
  // Operation code, run flags, skip list and statistics of the run under way.
  engine::RunState run_;
  bool operationRunning_ = false;
  bool quitWhenRunEnds_ = false;
  bool endingDuringRun_ = false;  // Quit or the close box came while a run was going
  QuitAwarePrompts runPrompts_;   // silent once endingDuringRun_
  OperationButtons buttons_;
  ReportScreenHost report_;
  WindowOperationHost operationHost_;
};

}  // namespace gui
