// SPDX-License-Identifier: GPL-3.0-or-later
// What a run asks of the window it is part of.
#pragma once

#include <string>

#include "engine/OperationContext.h"
#include "setup/Setup.h"

namespace gui {

class OperationRunnerHost {
 public:
  virtual ~OperationRunnerHost() = default;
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

}  // namespace gui
