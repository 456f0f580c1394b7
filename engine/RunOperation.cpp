// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RunOperation.h"

#include "common/Messages.h"
#include "engine/ButtonChecks.h"
#include "engine/OperationDriver.h"
#include "engine/RunLog.h"
#include "engine/SourceFileListing.h"
#include "engine/TargetInUse.h"
#include "folders/FolderServices.h"
#include "platform/TargetLock.h"
#include "setup/SetupModel.h"

namespace engine {

namespace {

// The extension box's rule as it loses the focus before an operation.
void NormaliseExtension(OperationContext& ctx, RunHooks& hooks) {
  if (ctx.setup.fileExtension.empty()) return;
  const setup::ExtensionCheck check = setup::CheckFileExtension(ctx.setup.fileExtension);
  ctx.setup.fileExtension = check.text;
  hooks.ShowFileExtension(check.text);
  if (check.tellUser)
    ctx.prompts.Inform(setup::kFileExtensionMessage, setup::kFileExtensionTitle,
                       platform::Icon::Information);
}

// The list button's second job: the source folder's own files.
RunOutcome ListFilesInSource(OperationContext& ctx, OperationHost& host, RunHooks& hooks,
                             const std::string& caption) {
  long files = 0;
  platform::FsError error;
  if (!folders::CountAllFiles(ctx.fs, ctx.setup.sourceFolder, files, error)) {
    // The source went away or was refused since it was chosen: say why.
    ctx.prompts.Inform(error.description, caption, platform::Icon::Exclamation);
    return RunOutcome::Refused;
  }
  if (files == 0) {
    ctx.prompts.Inform(ctx.texts.GetText(msg::kSourceHoldsNoFiles), caption,
                       platform::Icon::Information);
    return RunOutcome::Refused;
  }
  hooks.StartRunLog(RunLogStartOf(ctx, kListFilesWord));
  ListSourceFiles(ctx, host, static_cast<std::int32_t>(files));
  hooks.FinishRunLog();
  return RunOutcome::Ran;
}

// The steps after the checks, with the target held until they are done.
void RunChecked(OperationContext& ctx, RunHooks& hooks) {
  hooks.StartRunLog(RunLogStartOf(ctx, OperationWord(ctx.run.intOperation)));
  const std::string skipList = ResetRun(ctx);
  hooks.BeginReport(ReportWindowCaption(ctx));
  WriteHeaderLine(ctx);
  hooks.BeginWalk(skipList);
  WalkSourceTree(ctx);
  hooks.EndWalk();
  WriteSummary(ctx);
  hooks.FinishRunLog();
  hooks.EndRun();
}

}  // namespace

RunOutcome RunOperation(OperationContext& ctx, OperationHost& host, RunHooks& hooks) {
  const std::string caption = ButtonCaption(ctx.run.intOperation, ctx.choices);
  if (!PassesButtonChecks(ctx, caption)) return RunOutcome::Refused;
  if (ctx.run.intOperation == Operation::BackupAllFiles &&
      !hooks.AgreeToBackUpAll(ctx.setup.targetFolder))
    return RunOutcome::Refused;
  if (!hooks.OpenOutputs()) return RunOutcome::Refused;
  NormaliseExtension(ctx, hooks);
  if (ctx.run.intOperation == Operation::ListFolders && ctx.choices.listsSourceFiles)
    return ListFilesInSource(ctx, host, hooks, caption);
  if (!ValidateOperation(ctx, host)) return RunOutcome::Refused;
  // A back-up holds its target until it returns; one that another run holds
  // is refused with the message that names the holder.
  platform::TargetLock lock;
  if (!LockTargetForRun(ctx, lock)) return RunOutcome::Refused;
  RunChecked(ctx, hooks);
  return RunOutcome::Ran;
}

}  // namespace engine
