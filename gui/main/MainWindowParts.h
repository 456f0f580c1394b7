// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the main window as the window's links between them see them:
// the window, its services, the menu frame and one pointer for each part, and
// the two rules that look at several parts at once.
#pragma once

#include "gui/main/Services.h"

class QGroupBox;
class QPushButton;
class QWidget;

namespace gui {

class FolderPanel;
class InformationPanel;
class OperationRunner;
class OptionsPanel;
class SetupFiles;

struct MainWindowParts {
  QWidget& window;
  const Services& services;
  QGroupBox* fraMenu = nullptr;
  InformationPanel* information = nullptr;
  FolderPanel* folders = nullptr;
  OperationRunner* operations = nullptr;
  OptionsPanel* options = nullptr;
  SetupFiles* setupFiles = nullptr;
  QPushButton* cmdQuit = nullptr;
  bool startupCompleted = false;  // the load event has done its normal part
};

// The focus to the next button the user needs: a missing folder's, else
// "Back up new and modified"; nothing while the window is hidden or its menu
// is disabled.
void FocusNextStep(const MainWindowParts& parts);
// The lower area follows the menu frame: shown while the frame is enabled.
void ShowLowerArea(const MainWindowParts& parts);

}  // namespace gui
