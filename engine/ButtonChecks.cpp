// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ButtonChecks.h"

#include "common/Messages.h"
#include "engine/OperationDriver.h"
#include "folders/FolderServices.h"

namespace engine {

namespace {

using platform::Icon;

// Decided on the disk, as it is now: a display may be older than the folder.
bool TargetIsEmpty(platform::FileSystem& fs, const std::string& target) {
  return folders::FolderIsEmpty(fs, target) && folders::FolderExists(fs, target);
}

}  // namespace

std::string ButtonCaption(Operation operation, const OperationChoices& choices) {
  switch (operation) {
    case Operation::ListFolders: return choices.listButtonCaption;
    case Operation::CheckBackupState: return kCheckBackupStateCaption;
    case Operation::BackupAllFiles: return kBackupAllFilesCaption;
    default: return kBackupModifiedFilesCaption;
  }
}

bool PassesButtonChecks(OperationContext& ctx, const std::string& caption) {
  const setup::Setup& setup = ctx.setup;
  const Operation operation = ctx.run.intOperation;
  if (setup.sourceFolder.empty()) {
    ctx.prompts.Inform(kSourceNotSpecified, caption, Icon::Information);
    return false;
  }
  if (operation == Operation::ListFolders) return true;
  if (setup.targetFolder.empty()) {
    ctx.prompts.Inform(kTargetNotSpecified, caption, Icon::Information);
    return false;
  }
  if (operation == Operation::CheckBackupState && TargetIsEmpty(ctx.fs, setup.targetFolder)) {
    ctx.prompts.Inform(ctx.texts.GetText(msg::kTargetEmptyUseBackupAll), caption,
                       Icon::Information);
    return false;
  }
  return true;
}

}  // namespace engine
