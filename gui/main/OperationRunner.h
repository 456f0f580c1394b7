// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's operations: the four operation buttons and "Display report
// screen", RunOperation that takes an operation from its checks to its summary,
// the report window and the confirm dialog, and Quit during a run. It is the
// engine's operation host and the report window's host.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/OperationContext.h"
#include "engine/OperationHost.h"
#include "engine/RunState.h"
#include "gui/main/ListOffer.h"
#include "gui/main/Services.h"
#include "gui/main/TargetDiskQuestion.h"
#include "gui/report/ReportHost.h"
#include "setup/Setup.h"

class QGroupBox;
class QPushButton;
class QWidget;

namespace gui {

class ButtonRelease;
class ConfirmOperationDialog;
class FocusFollowsMouse;
class ReportWindow;

class OperationRunner final : public QObject, private engine::OperationHost, private ReportHost {
  Q_OBJECT

 public:
  // What a run asks of the window it is part of.
  class Host {
   public:
    virtual ~Host() = default;
    virtual setup::Setup ReadSetup() const = 0;
    // The extension box shows the filter in the normal form a run gave it.
    virtual void ShowFileExtension(const std::string& extension) = 0;
    // The modified-since choice.
    virtual void FillChoices(engine::OperationChoices& choices) const = 0;
    virtual bool DetailedReportsSuppressed() const = 0;
    virtual void ClearSourceFolder() = 0;
    virtual void ShowFileExistenceNote(const std::string& note) = 0;
    virtual void RestoreFileExistenceNote() = 0;
    // No to the confirmation: the setup-file box is emptied and hidden.
    virtual void ForgetSetupFile() = 0;
    // The walk starts: the trimmed skip list back in its box, the target's
    // lines hidden, every control but Quit disabled.
    virtual void BeginWalk(const std::string& trimmedSkipList) = 0;
    // The walk has returned: the controls enabled again.
    virtual void EndWalk() = 0;
    virtual void RefreshFolderDisplays() = 0;
    // Quit was pressed during the run, which has now ended.
    virtual void QuitAfterRun() = 0;
  };

  OperationRunner(QWidget& window, QGroupBox& menu, Host& host, const Services& services,
                  ButtonRelease& releases, FocusFollowsMouse& focus);
  ~OperationRunner() override;

  // "List included subfolders" waits for a source, "Display report screen" for a report.
  void StartDisabled();
  void ShowListOffer(const ListOffer& offer);
  // FocusNextStep's last rule.
  void FocusBackUpButton();
  // The refresh timer's rule: enabled exactly when the report holds text (not during a run).
  void RefreshReportScreenButton();
  bool ReportShown() const;

  // Back up new and modified files: the button's release, and the unattended run's entry.
  void cmdBackupModifiedFiles_MouseUp();
  // An unattended run asks for no confirmation and makes no pause.
  void SetScheduledTask(bool scheduled) { run_.blnScheduledTask = scheduled; }
  bool OperationRunning() const { return operationRunning_; }
  const engine::RunState& Run() const { return run_; }
  // The report window, loaded at its first use and kept.
  ReportWindow& ReportScreen();

  // The program is ending during a run (the close box): stop the walk, ask nothing more.
  void StopForEnding();
  // Quit during a run: stop the walk, and quit once RunOperation has returned.
  void StopForQuit();

 private:
  void cmdListSubFolders_MouseUp();
  void cmdCheckBackupState_MouseUp();
  void cmdBackupAllFiles_MouseUp();
  void cmdReportScreen_MouseUp();  // "Display report screen"
  bool MayStart() const;           // no release is ignored and no run is under way
  // One run at a time: an operation or the source listing yields to the window,
  // where no second run may start inside it. Quit or the close box during the
  // run take effect once it has returned.
  void RunAlone(const std::function<void()>& run);
  // What a run works with: the setup as the controls hold it now, the report
  // window, and prompts that fall silent once the program is ending.
  engine::OperationContext RunContext(const engine::OperationChoices& choices);
  // The operation from its button's checks to its summary (engine::RunOperation).
  void RunOperation(engine::Operation operation);
  std::string GetText(int number) const { return services_.texts.GetText(number); }

  // engine::OperationHost
  void ClearSourceFolder() override { host_.ClearSourceFolder(); }
  void ShowFileExistenceNote(const std::string& note) override {
    host_.ShowFileExistenceNote(note);
  }
  void RestoreFileExistenceNote() override { host_.RestoreFileExistenceNote(); }
  bool ConfirmOperation() override;  // the modal confirm dialog; true on Yes
  bool AgreeToTargetDisk(const std::string& question, const std::string& title) override {
    return AskAboutTargetDisk(services_.prompts, question, title);
  }
  void EnableReportScreenButton() override;

  // ReportHost
  engine::RunState& RunState() override { return run_; }
  bool DetailedReportsSuppressed() const override { return host_.DetailedReportsSuppressed(); }
  bool ListingRuns() const override { return run_.blnListFolders || listsSourceFiles_; }
  Anchors SmallFormAnchors() const override;
  void ReportClosed() override;

  QWidget& window_;
  Host& host_;
  Services services_;
  ButtonRelease& releases_;
  // Operation code, run flags, skip list and statistics of the run under way.
  engine::RunState run_;
  bool listsSourceFiles_ = false;  // the list button offers the source's own files
  bool operationRunning_ = false;
  bool quitWhenRunEnds_ = false;
  bool endingDuringRun_ = false;  // Quit or the close box came while a run was going
  std::unique_ptr<platform::Prompts> runPrompts_;  // silent once endingDuringRun_
  ReportWindow* report_ = nullptr;
  ConfirmOperationDialog* confirm_ = nullptr;

  QPushButton* cmdListSubFolders;
  QPushButton* cmdCheckBackupState;
  QPushButton* cmdBackupAllFiles;
  QPushButton* cmdBackupModifiedFiles;
  QPushButton* cmdReportScreen;
};

}  // namespace gui
