// SPDX-License-Identifier: GPL-3.0-or-later
// The Setup button's menu: the setup frame (load, save, clear, restore, not
// now) and the save frame, whose buttons load in its load variant and save in
// its save variant, with the file dialogs for setup files.
#pragma once

#include <cstdint>
#include <string>

#include "gui/main/Services.h"
#include "gui/main/SetupFiles.h"

namespace gui {

class ButtonRelease;
struct SetupControls;

class SetupMenus {
 public:
  SetupMenus(SetupControls& controls, SetupFiles& files, SetupFiles::Host& host,
             const Services& services, ButtonRelease& releases);

 private:
  void cmdSetup_MouseUp();
  void cmdLoadSetup_Click();
  void cmdSaveSetup_Click();
  void OpenSaveFrame(bool loadMode);  // the save frame in its load or save variant
  void cmdClearSetup_Click();
  void cmdRestoreSetup_Click();
  void cmdDontSaveSetup_Click();
  void cmdSaveSetupForNextRun_Click();
  void cmdSaveSetupInBothWays_Click();
  void cmdSaveSetupAsOperationFile_Click();
  void LoadSetupFromSetupFile();
  void ShowLoadFailure(std::int16_t result, const std::string& path);
  // True, after saying why, when path cannot be read or is not a setup file.
  bool RefuseUnlessSetupFile(const std::string& path);
  void SaveSetupInSetupFile();
  bool MaySaveIn(const std::string& path);  // the extension, and replacing a file
  void CloseSetupMenus();
  void CloseSaveFrame();  // the closing steps of the save frame
  std::string GetText(int number) const { return services_.texts.GetText(number); }

  SetupControls& c_;
  SetupFiles& files_;
  SetupFiles::Host& host_;
  Services services_;
  ButtonRelease& releases_;
  bool blnLoadSetupMode = false;  // the save frame shows its load variant
};

}  // namespace gui
