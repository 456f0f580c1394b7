// SPDX-License-Identifier: GPL-3.0-or-later
// What each class of the main window's folder part works with: the window,
// the folder controls and their displays, the part's host, the services and
// the release-to-act buttons.
#pragma once

#include "gui/main/FolderControls.h"
#include "gui/main/FolderDisplays.h"
#include "gui/main/FolderPanelHost.h"
#include "gui/main/Services.h"

class QWidget;

namespace gui {

class ButtonRelease;

struct FolderContext {
  QWidget& window;
  FolderControls& controls;
  FolderDisplays& displays;
  FolderPanelHost& host;
  const Services& services;
  ButtonRelease& releases;
};

}  // namespace gui
