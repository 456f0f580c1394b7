// The descriptions of the chosen folders: the source's subfolders and what is
// included of them, the target's state, its free space, and the offer to forget
// a target that can no longer be read.
#pragma once

#include <string>

#include "gui/main/FolderControls.h"
#include "gui/main/FolderPanelHost.h"
#include "gui/main/Services.h"

class QWidget;

namespace gui {

class FolderDisplays {
 public:
  FolderDisplays(QWidget& window, FolderControls& controls, FolderPanelHost& host,
                 const Services& services);

  // Start-up: the lines say nothing yet.
  void Clear();
  void RefreshSourceFolderDisplay();
  // With the flag, a target that cannot be read leads to the offer to forget it.
  void RefreshTargetFolderDisplay(bool askIfUnreadable = false);
  // The empty or not-empty line; true when the target is empty (or not set).
  bool RefreshTargetEmptyLabel();
  // The target's line says it is empty.
  bool TargetShownEmpty() const { return targetShownEmpty_; }
  // The target's lines go while an operation runs.
  void HideTargetLines();
  // The question whether to forget a target that cannot be read, with why.
  void AskToClearMissingTarget(const std::string& errorText);

 private:
  void ShowNoSource();
  void ShowSourceWithoutSubfolders(int errorNumber);  // 0: read, none there
  void ShowIncludeSubfoldersBox(const std::string& source, int included);
  void CheckTargetFolderState(bool askIfUnreadable);
  void ForgetUnreadableSetup(bool askIfUnreadable, const std::string& errorText);
  void DisplayTargetFreeSpace();
  void ShowTargetEmptyLine(const std::string& caption, bool empty);
  std::string GetText(int number) const { return services_.texts.GetText(number); }

  QWidget& window_;
  FolderControls& c_;
  FolderPanelHost& host_;
  Services services_;
  bool targetShownEmpty_ = false;
};

}  // namespace gui
