// SPDX-License-Identifier: GPL-3.0-or-later
// The four operation buttons of the main window's menu: each release hands its
// operation on; the list button lists the included subfolders or the source's
// own files.
#pragma once

#include <functional>
#include <string>

#include "engine/OperationDriver.h"
#include "gui/main/ListOffer.h"

class QGroupBox;
class QPushButton;

namespace gui {

class ButtonRelease;
class FocusFollowsMouse;

class OperationButtons {
 public:
  using Start = std::function<void(engine::Operation)>;
  OperationButtons(QGroupBox& menu, ButtonRelease& releases, FocusFollowsMouse& focus,
                   const Start& start);

  void ShowListOffer(const ListOffer& offer, const std::string& caption);
  bool ListsSourceFiles() const { return listsSourceFiles_; }
  // The list button's caption as the program reads it.
  std::string ListCaption() const;
  // "List included subfolders" waits for a source.
  void DisableList();
  // FocusNextStep's last rule.
  void FocusBackUpButton();

 private:
  bool listsSourceFiles_ = false;  // the list button offers the source's own files
  QPushButton* cmdListSubFolders;
  QPushButton* cmdCheckBackupState;
  QPushButton* cmdBackupAllFiles;
  QPushButton* cmdBackupModifiedFiles;
};

}  // namespace gui
