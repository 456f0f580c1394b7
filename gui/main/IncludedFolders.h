// The included-subfolder list: filled by the selection window, emptied item by
// item with Remove, and the check box that takes the subfolders' own
// subfolders in.
#pragma once

#include "gui/main/FolderControls.h"
#include "gui/main/FolderDisplays.h"
#include "gui/main/FolderPanelHost.h"
#include "gui/main/Services.h"

class QWidget;

namespace gui {

class ButtonRelease;
class SubfolderSelectionWindow;

class IncludedFolders {
 public:
  IncludedFolders(QWidget& window, FolderControls& controls, FolderDisplays& displays,
                  FolderPanelHost& host, const Services& services, ButtonRelease& releases);

 private:
  void cmdSelectSubfolders_MouseUp();
  SubfolderSelectionWindow& SelectionWindow();
  void PlaceSelectionWindow();
  void cmdRemoveSubfolder_Click();
  void cboIncludedFolders_Click();

  QWidget& window_;
  FolderControls& c_;
  FolderDisplays& displays_;
  FolderPanelHost& host_;
  Services services_;
  ButtonRelease& releases_;
  SubfolderSelectionWindow* selection_ = nullptr;  // made at its first use, then kept
};

}  // namespace gui
