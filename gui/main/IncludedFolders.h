// SPDX-License-Identifier: GPL-3.0-or-later
// The included-subfolder list: filled by the selection window, emptied item by
// item with Remove, and the check box that takes the subfolders' own
// subfolders in.
#pragma once

#include "gui/main/FolderContext.h"

class QWidget;

namespace gui {

class SubfolderSelectionWindow;

class IncludedFolders {
 public:
  explicit IncludedFolders(const FolderContext& context);

 private:
  void cmdSelectSubfolders_MouseUp();
  SubfolderSelectionWindow& SelectionWindow();
  void PlaceSelectionWindow();
  void cmdRemoveSubfolder_Click();
  void cboIncludedFolders_Click();

  FolderContext ctx_;
  SubfolderSelectionWindow* selection_ = nullptr;  // made at its first use, then kept
};

}  // namespace gui
