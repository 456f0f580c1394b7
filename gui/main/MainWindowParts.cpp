// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/MainWindowParts.h"

#include <QGroupBox>

#include "gui/main/FolderPanel.h"
#include "gui/main/InformationPanel.h"
#include "gui/main/OperationRunner.h"
#include "gui/main/SetupFiles.h"

namespace gui {

void FocusNextStep(const MainWindowParts& parts) {
  if (!parts.window.isVisible() || !parts.fraMenu->isEnabledTo(&parts.window)) return;
  if (!parts.folders->FocusMissingFolder()) parts.operations->FocusBackUpButton();
}

void ShowLowerArea(const MainWindowParts& parts) {
  const bool shown = parts.fraMenu->isEnabledTo(&parts.window);
  parts.setupFiles->ShowFileBox(shown);
  parts.information->ShowLowerArea(shown);
}

}  // namespace gui
