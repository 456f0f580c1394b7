// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's setup files and setup menu ask of the window they are
// part of.
#pragma once

#include <cstdint>
#include <string>

#include "gui/main/PartHost.h"
#include "setup/Setup.h"

namespace gui {

class SetupFilesHost : public virtual PartHost {
 public:
  virtual setup::Setup ReadSetup() const = 0;
  virtual void WriteSetup(const setup::Setup& setup) = 0;
  virtual void ClearSetup() = 0;
  virtual void RememberSetup() = 0;
  virtual void LoadSetupFromLastRun() = 0;
  // 0 when the whole file was read, 62 when it ended early, else the error number.
  virtual std::int16_t LoadOperationFile(const std::string& path) = 0;
  // The source display and the target display, the latter with or without
  // the offer to forget a target that cannot be read.
  virtual void DescribeFolders(bool askIfTargetUnreadable) = 0;
  // While a setup menu is open the menu frame is disabled and the lower
  // area hidden.
  virtual void EnableMenu(bool enabled) = 0;
  // The box lies where the setup menu's frames open.
  virtual void ShowSaveSetupOnQuit(bool shown) = 0;
};

}  // namespace gui
