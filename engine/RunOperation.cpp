// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RunOperation.h"

#include "common/Messages.h"
#include "engine/ButtonChecks.h"
#include "engine/OperationDriver.h"
#include "engine/RunLog.h"
#include "engine/SourceFileListing.h"
#include "engine/TargetDisk.h"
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
  // A copying run is not cut short by a sleeping laptop.
  platform::InhibitorHold awake;
  if (RunNotices* notices = hooks.Notices(); notices != nullptr && IsBackup(ctx.run.intOperation))
    awake = notices->KeepAwake(ctx.setup.targetFolder);
  hooks.StartRunLog(RunLogStartOf(ctx, OperationWord(ctx.run.intOperation)));
  const std::string skipList = ResetRun(ctx);
  hooks.BeginReport(ReportWindowCaption(ctx));
  WriteHeaderLine(ctx);
  NoteTargetDiskForCheck(ctx);
  hooks.BeginWalk(skipList);
  WalkSourceTree(ctx);
  hooks.EndWalk();
  if (IsBackup(ctx.run.intOperation) && !ctx.run.blnStop) RecordTargetDisk(ctx);
  WriteSummary(ctx);
  hooks.FinishRunLog();
  hooks.EndRun();
}

RunOutcome RunSteps(OperationContext& ctx, OperationHost& host, RunHooks& hooks) {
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

// The run's end as the notices take it.
void TellEnd(OperationContext& ctx, RunHooks& hooks, RunNotices& notices, RunOutcome outcome,
             const std::string& refusal) {
  const std::string caption = ctx.run.strWindowCaption.empty()
                                  ? ButtonCaption(ctx.run.intOperation, ctx.choices)
                                  : ctx.run.strWindowCaption;
  const RunEnd end{ctx.run,
                   outcome == RunOutcome::Ran,
                   refusal,
                   caption,
                   ctx.setup.sourceFolder,
                   ctx.setup.targetFolder,
                   folders::FolderExists(ctx.fs, ctx.setup.targetFolder),
                   hooks.RunLogPath()};
  notices.RunEnded(end);
}

}  // namespace

RunOutcome RunOperation(OperationContext& ctx, OperationHost& host, RunHooks& hooks) {
  RunNotices* notices = hooks.Notices();
  if (notices == nullptr) return RunSteps(ctx, host, hooks);
  // The same run, with its messages watched so that a refusal can be told.
  MessageWatch watch(ctx.prompts);
  OperationContext watched{std::move(ctx.setup),
                           std::move(ctx.choices),
                           ctx.run,
                           ctx.report,
                           ctx.fs,
                           watch,
                           ctx.events,
                           ctx.clock,
                           ctx.texts};
  const RunOutcome outcome = RunSteps(watched, host, hooks);
  ctx.setup = std::move(watched.setup);
  ctx.choices = std::move(watched.choices);
  TellEnd(ctx, hooks, *notices, outcome, watch.LastMessage());
  return outcome;
}

}  // namespace engine
