// SPDX-License-Identifier: GPL-3.0-or-later
// What a run of the main window's operations asks of the other parts: the
// setup and the choices, the notes and the boxes a run changes, the controls
// around the walk, and Quit once the run has ended.
#pragma once

#include <functional>
#include <string>

#include "gui/main/MainWindowParts.h"
#include "gui/main/OperationRunner.h"

namespace gui {

class WindowSetup;

class RunLinks final : public OperationRunner::Host {
 public:
  // quit: what Quit does once the run it came during has ended.
  RunLinks(MainWindowParts& parts, const WindowSetup& setup, std::function<void()> quit);

  setup::Setup ReadSetup() const override;
  void ShowFileExtension(const std::string& extension) override;
  // The modified-since choice, and the included names the loaded setup file
  // held but that could not be used, for the report.
  void FillChoices(engine::OperationChoices& choices) const override;
  bool DetailedReportsSuppressed() const override;
  void ClearSourceFolder() override;
  void ShowFileExistenceNote(const std::string& note) override;
  void RestoreFileExistenceNote() override;
  void ForgetSetupFile() override;
  void BeginWalk(const std::string& trimmedSkipList) override;
  void EndWalk() override;
  void RefreshFolderDisplays() override;
  void QuitAfterRun() override { quit_(); }

 private:
  MainWindowParts& parts_;
  const WindowSetup& setup_;
  std::function<void()> quit_;
};

}  // namespace gui
