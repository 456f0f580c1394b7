// SPDX-License-Identifier: GPL-3.0-or-later
// What the driver's checks do to the main window (engine::OperationHost):
// drop a missing source, the file-existence note, the modal confirm dialog,
// the question about a target on another disk, and the report on offer.
#pragma once

#include <string>

#include "engine/OperationHost.h"
#include "engine/RunState.h"
#include "gui/main/OperationRunnerHost.h"
#include "gui/main/Services.h"
#include "gui/main/TargetDiskQuestion.h"

class QWidget;

namespace gui {

class ConfirmOperationDialog;
class ReportScreenHost;

class WindowOperationHost final : public engine::OperationHost {
 public:
  WindowOperationHost(QWidget& window, OperationRunnerHost& host, const Services& services,
                      const engine::RunState& run, ReportScreenHost& report);
  ~WindowOperationHost() override;
  WindowOperationHost(const WindowOperationHost&) = delete;
  WindowOperationHost& operator=(const WindowOperationHost&) = delete;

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

 private:
  QWidget& window_;
  OperationRunnerHost& host_;
  const Services& services_;
  const engine::RunState& run_;
  ReportScreenHost& report_;
  ConfirmOperationDialog* confirm_ = nullptr;  // made at its first use
};

}  // namespace gui
