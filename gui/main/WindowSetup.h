// SPDX-License-Identifier: GPL-3.0-or-later
// The setup in the main window's parts: read from them as one setup::Setup,
// written back into them, cleared, remembered for "Restore setup", and loaded
// from a setup file, with the included names the file held that could not be
// used kept for the next operation's report. It is what the setup files and
// the setup menu ask of the window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/main/MainWindowParts.h"
#include "gui/main/SetupFilesHost.h"
#include "setup/IncludedName.h"
#include "setup/Setup.h"

namespace gui {

class WindowSetup final : public SetupFilesHost {
 public:
  explicit WindowSetup(MainWindowParts& parts);

  setup::Setup ReadSetup() const override;
  void WriteSetup(const setup::Setup& setup) override;
  void ClearSetup() override;
  void RememberSetup() override;  // the snapshot for "Restore setup"
  void LoadSetupFromLastRun() override;
  // Every setup file is read here: 0 when the whole file was read, 62 when it
  // ended early, else the error number. A target the folder dialog would
  // refuse, and folders that are gone, are dropped.
  std::int16_t LoadOperationFile(const std::string& path) override;
  // The included names that the setup file last loaded held but that could not
  // be used, with why: until another setup is loaded or the setup is cleared.
  const std::vector<setup::DroppedName>& DroppedNames() const { return dropped_; }

  void DescribeFolders(bool askIfTargetUnreadable) override;
  void EnableMenu(bool enabled) override;
  void ShowSaveSetupOnQuit(bool shown) override;
  bool StartupCompleted() const override { return parts_.startupCompleted; }
  void FocusNextStep() override;

 private:
  void ClearSetupFields();  // the defaults, with any setup menu left as it is

  MainWindowParts& parts_;
  std::vector<setup::DroppedName> dropped_;
};

}  // namespace gui
