// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/OperationButtons.h"

#include <QGroupBox>
#include <QPushButton>

#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"

namespace gui {

using namespace design;

OperationButtons::OperationButtons(QGroupBox& menu, ButtonRelease& releases,
                                   FocusFollowsMouse& focus, const Start& start)
    : cmdListSubFolders(
          MenuButton(&menu, "cmdListSubFolders", engine::kListFoldersCaption, kListTop)),
      cmdCheckBackupState(
          MenuButton(&menu, "cmdCheckBackupState", engine::kCheckBackupStateCaption, kCheckTop)),
      cmdBackupAllFiles(
          MenuButton(&menu, "cmdBackupAllFiles", engine::kBackupAllFilesCaption, kAllTop)),
      cmdBackupModifiedFiles(MenuButton(&menu, "cmdBackupModifiedFiles",
                                        engine::kBackupModifiedFilesCaption, kModifiedTop)) {
  for (QAbstractButton* button :
       {cmdListSubFolders, cmdCheckBackupState, cmdBackupAllFiles, cmdBackupModifiedFiles})
    focus.Add(button);
  releases.Attach(cmdListSubFolders, [start] { start(engine::Operation::ListFolders); });
  releases.Attach(cmdCheckBackupState, [start] { start(engine::Operation::CheckBackupState); });
  releases.Attach(cmdBackupAllFiles, [start] { start(engine::Operation::BackupAllFiles); });
  releases.Attach(cmdBackupModifiedFiles,
                  [start] { start(engine::Operation::BackupModifiedFiles); });
}

void OperationButtons::ShowListOffer(const ListOffer& offer, const std::string& caption) {
  listsSourceFiles_ = offer.sourceFiles;
  cmdListSubFolders->setText(WidgetText(caption));
  cmdListSubFolders->setEnabled(offer.enabled);
}

std::string OperationButtons::ListCaption() const {
  return ProgramText(cmdListSubFolders->text());
}

void OperationButtons::DisableList() {
  cmdListSubFolders->setEnabled(false);
}

void OperationButtons::FocusBackUpButton() {
  if (cmdBackupModifiedFiles->isEnabled()) FocusIfPossible(cmdBackupModifiedFiles);
}

}  // namespace gui
