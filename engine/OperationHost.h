// SPDX-License-Identifier: GPL-3.0-or-later
// What the operation driver's checks and the source file listing do to the main
// window, implemented by it.
#pragma once

#include <string>

namespace engine {

class OperationHost {
 public:
  virtual ~OperationHost() = default;

  // The user agreed to drop a missing source folder: empty the source text and
  // refresh the source display (RefreshSourceFolderDisplay).
  virtual void ClearSourceFolder() = 0;

  // Remember lblWarningReFilesInUse(0)'s caption and visibility, then show
  // `note` on it in red at font size 10, visible, repainted at once.
  virtual void ShowFileExistenceNote(const std::string& note) = 0;
  // Give the label back its remembered caption and visibility, font size 8,
  // black, repainted.
  virtual void RestoreFileExistenceNote() = 0;

  // The confirm dialog (ConfirmOperationDialog), shown modally; true on Yes.
  virtual bool ConfirmOperation() = 0;

  // The target folder is not on the disk its back-up is meant for
  // (engine/TargetDisk.h): `question` says where it is, where it is meant to be,
  // and asks whether to go on there; true when the user agrees. A host that
  // cannot ask refuses.
  virtual bool AgreeToTargetDisk(const std::string& /*question*/, const std::string& /*title*/) {
    return false;
  }

  // Enables "Display report screen" (cmdReportScreen) once the report holds a
  // listing of the source folder's files.
  virtual void EnableReportScreenButton() {}
};

}  // namespace engine
