// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/OperationDriver.h"

#include <cstdlib>
#include <optional>

#include "common/LineBreak.h"
#include "common/Messages.h"
#include "common/text/Text.h"
#include "engine/BackupSettings.h"
#include "engine/CopyThreadCount.h"
#include "engine/CopyVerification.h"
#include "engine/FolderWalk.h"
#include "engine/KeptVersions.h"
#include "engine/NoticeSettings.h"
#include "engine/ReplacementScout.h"
#include "engine/ReportWording.h"
#include "engine/RunTotals.h"
#include "engine/TargetDisk.h"
#include "engine/TargetFlushes.h"
#include "folders/DiskSpace.h"
#include "folders/FolderServices.h"
#include "platform/Paths.h"
#include "platform/TargetStorage.h"
#include "platform/TemporaryJournal.h"
#include "platform/VersionsFolder.h"
#include "setup/SetupModel.h"

namespace engine {

namespace {

using common::kCrLf;

void Exclaim(OperationContext& ctx, const std::string& text, const std::string& title) {
  ctx.prompts.Inform(text, title, platform::Icon::Exclamation);
}

// A source that cannot be listed is left to the walk, which says why.
bool SourceHasFiles(OperationContext& ctx) {
  long files = 0;
  platform::FsError error;
  return !folders::CountAllFiles(ctx.fs, ctx.setup.sourceFolder, files, error) || files != 0;
}

bool SourceHasSubfolders(OperationContext& ctx) {
  long subfolders = 0;
  platform::FsError error;
  return folders::CountSubfolders(ctx.fs, ctx.setup.sourceFolder, subfolders, error) &&
         subfolders > 0;
}

void SplitSkipList(OperationContext& ctx) {
  ctx.run.strExcludedFilepaths = setup::SplitExcludedFilepaths(ctx.setup.excludedFilepaths);
  ctx.run.intNumExcludedFilepaths = static_cast<std::int16_t>(ctx.run.strExcludedFilepaths.size());
}

bool NothingToDo(OperationContext& ctx) {
  if (ctx.setup.excludeFilesInSourceFolder != setup::CheckBox::Ticked ||
      !ctx.setup.includedFolders.empty()) {
    return false;
  }
  Exclaim(ctx, kNothingToDoLines[0] + kCrLf + kNothingToDoLines[1] + kCrLf + kNothingToDoLines[2],
          ctx.run.strWindowCaption);
  return true;
}

bool TargetIsWriteProtected(OperationContext& ctx) {
  const folders::WriteProbe probe = folders::DiskIsWriteProtected(ctx.fs, ctx.setup.targetFolder);
  if (!probe) return false;
  Exclaim(ctx, probe.Says(ctx.texts.GetText(msg::kTargetNotWritable)), ctx.run.strWindowCaption);
  return true;
}

// The journal of the temporary files the run makes in its target, in the
// user's state folder; a run without one still copies, and leaves whatever a
// kill leaves of its temporary files to the user.
void OpenTemporaryJournal(OperationContext& ctx, platform::TemporaryJournal& journal) {
  platform::OpenFolder target;
  platform::FsError error;
  if (!ctx.fs.OpenFolderPath(ctx.setup.targetFolder, target, error) ||
      !journal.Open(TemporaryJournalFolder(), target, error)) {
    return;
  }
  ctx.fs.JournalTemporaryFiles(&journal);
}

// How many copies the run makes at once, by the target's storage and the
// settings; a target that cannot be opened copies one at a time.
void SizeCopyThreads(OperationContext& ctx) {
  platform::OpenFolder target;
  platform::FsError error;
  const platform::Storage storage = ctx.fs.OpenFolderPath(ctx.setup.targetFolder, target, error)
                                        ? platform::StorageOf(target.Descriptor())
                                        : platform::Storage::Unknown;
  ctx.fs.CopyInThreads(CopyThreadCount(storage, ReadBackupSettings(SettingsFilePath()).copyThreads,
                                       std::getenv(kCopyThreadsVariable)));
}

// From now on the run moves the previous copies it replaces into the target's
// versions folder; a target that cannot be opened keeps none.
void KeepVersions(OperationContext& ctx, platform::VersionsFolder& versions) {
  platform::OpenFolder target;
  platform::FsError error;
  if (!ctx.fs.OpenFolderPath(ctx.setup.targetFolder, target, error) ||
      !versions.Open(target, platform::CurrentFileTime().tv_sec)) {
    return;
  }
  ctx.fs.KeepVersions(&versions);
  ctx.run.stats.keepsVersions = true;
}

// A previous copy that could not go into the versions folder was replaced all
// the same (the new copy is in place): the report names each one.
void ReportPreviousCopiesLost(OperationContext& ctx, const platform::VersionsFolder& versions) {
  for (const platform::VersionsFolder::NotKept& lost : versions.Lost()) {
    ctx.report.Output(std::string(kCrLf) + kPreviousCopyNotKept + " " + Visible(lost.path) + "  " +
                          platform::ErrorFromErrno(lost.error).description,
                      true);
  }
}

// The run folders kept longer than the setting go at the end of a copying run;
// one that cannot go is reported and stays.
void RemoveOldVersions(OperationContext& ctx, const platform::VersionsFolder& versions,
                       int keepDays) {
  const auto old = RunsOlderThan(versions.Runs(), platform::CurrentFileTime().tv_sec, keepDays);
  for (const std::string& run : old) {
    const int failure = versions.RemoveRun(run);
    if (failure == 0) {
      ++ctx.run.stats.versionRunsRemoved;
    } else {
      ctx.report.Output(std::string(kCrLf) + "Old versions not removed: " + run + "  " +
                            platform::ErrorFromErrno(failure).description,
                        true);
    }
  }
}

// Where the copies were flushed one by one (FUSE, network file systems), the
// report's closing line says so; elsewhere the run's one flush did it.
bool TargetFlushesEachCopy(OperationContext& ctx) {
  platform::OpenFolder target;
  platform::FsError error;
  return ctx.fs.OpenFolderPath(ctx.setup.targetFolder, target, error) &&
         ctx.fs.FlushesEachCopy(target);
}

}  // namespace

std::string TemporaryJournalFolder() {
  const std::string state = platform::StateFolder();
  return state.empty() ? "" : state + "/quillmere/temporary-files";
}

std::string GetOperationCaption(Operation intOperation, const OperationChoices& choices) {
  switch (intOperation) {
    case Operation::CheckBackupState: return kCheckBackupStateCaption;
    case Operation::ListFolders: return choices.listButtonCaption;
    case Operation::BackupAllFiles: return kBackupAllFilesCaption;
    case Operation::BackupModifiedFiles:
      return std::string(kBackupModifiedFilesCaption) + " (" + choices.modifiedSinceText + ")";
    default: return "";
  }
}

bool CheckSourceFolder(OperationContext& ctx, OperationHost& host) {
  if (ctx.setup.sourceFolder.empty()) return false;
  if (folders::FolderExists(ctx.fs, ctx.setup.sourceFolder)) return true;
  const std::string question = ctx.texts.GetText(msg::kSourceNotFound) + kCrLf + kCrLf +
                               ctx.texts.GetText(msg::kAskClearSource);
  if (ctx.prompts.AskYesNo(question, ctx.run.strWindowCaption)) {
    ctx.setup.sourceFolder.clear();
    host.ClearSourceFolder();
  }
  return false;
}

bool CheckTargetFolder(OperationContext& ctx, OperationHost& host) {
  const std::string& target = ctx.setup.targetFolder;
  if (target.empty()) return false;
  const bool missing = !folders::FolderExists(ctx.fs, target);
  if (!TargetDiskAgreed(ctx, host, missing)) return false;
  if (!missing) return true;
  const std::string question = ctx.texts.GetText(msg::kTargetDoesNotExist) + kCrLf + kCrLf +
                               ctx.texts.GetText(msg::kAskCreateTargetNow);
  if (!ctx.prompts.AskYesNo(question, kCreateFolderTitle)) return false;
  if (folders::CreateFolderPath(ctx.fs, target)) return true;
  Exclaim(ctx, kCannotCreateTargetFolder, kCreateFolderTitle);
  return false;
}

bool CheckFolders(OperationContext& ctx, OperationHost& host) {
  return CheckSourceFolder(ctx, host) && CheckTargetFolder(ctx, host);
}

bool NoFilesToProcess(OperationContext& ctx, OperationHost& host) {
  const bool withNote = !ctx.setup.fileExtension.empty();
  if (withNote) host.ShowFileExistenceNote(kCheckingFileExistence);
  // The search must use the skip list as it now stands, not the previous run's.
  SplitSkipList(ctx);
  const Operation operation = ctx.run.intOperation;
  ctx.run.intOperation = Operation::CheckForFile;
  ctx.run.blnFileExists = false;
  FolderWalk(ctx).ProcessFolder(ctx.setup.sourceFolder);
  ctx.run.intOperation = operation;
  if (withNote) host.RestoreFileExistenceNote();
  return !ctx.run.blnFileExists;
}

bool ValidateOperation(OperationContext& ctx, OperationHost& host) {
  RunState& run = ctx.run;
  run.blnStop = false;
  run.strWindowCaption = GetOperationCaption(run.intOperation, ctx.choices);
  run.blnListFolders = run.intOperation == Operation::ListFolders;
  run.blnBackupOperation = IsBackup(run.intOperation);
  if (!(run.blnListFolders ? CheckSourceFolder(ctx, host) : CheckFolders(ctx, host))) return false;
  run.blnSubfoldersExist = SourceHasSubfolders(ctx);
  if (NothingToDo(ctx)) return false;
  if (!run.blnSubfoldersExist && !SourceHasFiles(ctx)) {
    Exclaim(ctx, ctx.texts.GetText(msg::kSourceIsEmpty), ctx.texts.GetText(msg::kNothingToDo));
    return false;
  }
  if (NoFilesToProcess(ctx, host)) {
    // A Yes to a failure's question cut the search short: the run ends as asked,
    // without claiming that no file matches.
    if (!run.blnStop)
      Exclaim(ctx, ctx.texts.GetText(msg::kNoFilePassesFilters),
              ctx.texts.GetText(msg::kNothingToDo));
    return false;
  }
  if (!run.blnListFolders && !folders::FolderExists(ctx.fs, ctx.setup.targetFolder)) {
    Exclaim(ctx, ctx.texts.GetText(msg::kTargetDoesNotExist), run.strWindowCaption);
    return false;
  }
  if (!run.blnBackupOperation) return true;
  if (TargetIsWriteProtected(ctx)) return false;
  return run.blnScheduledTask || host.ConfirmOperation();
}

std::string ResetRun(OperationContext& ctx) {
  ctx.report.SetReportText("");
  ctx.run.stats = RunStatistics{};
  ctx.run.blnDisplayingSummary = false;
  ctx.setup.excludedFilepaths = text::Trim(ctx.setup.excludedFilepaths);
  SplitSkipList(ctx);
  ctx.run.blnSuppressDetailedReports = ctx.setup.suppressDetailedReports == setup::CheckBox::Ticked;
  ctx.run.blnReportBufferFull = false;
  return ctx.setup.excludedFilepaths;
}

std::string ReportWindowCaption(const OperationContext& ctx) {
  std::string caption =
      ctx.run.blnListFolders && ctx.setup.suppressDetailedReports == setup::CheckBox::Ticked
          ? kCountingFilesAndFolders
          : GetOperationCaption(ctx.run.intOperation, ctx.choices);
  if (!ctx.setup.fileExtension.empty()) {
    caption += WithFileExtension(ctx.setup.fileExtension);
  }
  return caption;
}

void WriteHeaderLine(OperationContext& ctx) {
  const std::string marker = "{" + ctx.texts.GetText(msg::kSourceFolderWord) + "}";
  const std::string& source = ctx.setup.sourceFolder;
  if (text::Len(source) > text::Len(marker) + 5 && !ctx.run.blnSuppressDetailedReports) {
    ctx.report.SetReportText(ctx.texts.GetText(msg::kSourceFolderWord) + " = " + source + kCrLf);
  }
}

void WalkSourceTree(OperationContext& ctx) {
  // The note is a line of its own: the first folder line must not read as its end.
  if (ctx.run.blnListFolders) ctx.report.SetReportText(kCountingFilesAndFoldersNow + kCrLf);
  ctx.run.blnStop = false;
  ctx.run.blnPausedAfterFirstCopy = false;
  ctx.run.copiedFiles.clear();
  const bool copies = IsBackup(ctx.run.intOperation);
  TargetFlushes flushes(ctx);
  platform::TemporaryJournal journal;
  if (copies) OpenTemporaryJournal(ctx, journal);
  if (copies) SizeCopyThreads(ctx);
  platform::VersionsFolder versions;
  const int keepDays = copies ? ReadKeepDays(SettingsFilePath()) : 0;
  if (keepDays > 0) KeepVersions(ctx, versions);
  ctx.run.progress = RunProgress{.startedMs = ctx.clock.SteadyMilliseconds()};
  // The time-left line is a copying run's; an earlier run's line goes.
  ctx.report.SetLabelText(ReportLabel::lblTimeLeft, "");
  std::optional<RunTotalsReading> totals;
  if (copies) totals.emplace(ctx.fs, ReadingRulesOf(ctx));
  std::optional<ReplacementScout> scout;
  if (copies) scout.emplace(ctx.fs, ReadingRulesOf(ctx));
  FolderWalk(ctx, &journal, totals ? &*totals : nullptr, copies ? &flushes : nullptr,
             ctx.run.stats.keepsVersions ? &versions : nullptr)
      .ProcessFolder(ctx.setup.sourceFolder);
  scout.reset();
  totals.reset();
  ctx.fs.JournalTemporaryFiles(nullptr);
  ctx.fs.KeepVersions(nullptr);
  journal.Finish();
  ctx.run.stats.previousCopiesKept = static_cast<std::int32_t>(versions.Kept());
  ReportPreviousCopiesLost(ctx, versions);
  if (ctx.run.stats.keepsVersions) RemoveOldVersions(ctx, versions, keepDays);
  flushes.Finish();
  // A stopped run ends at once, without reading back what it copied.
  if (copies && ctx.run.blnVerify && !ctx.run.blnStop) VerifyCopies(ctx);
  for (ReportLabel label : {ReportLabel::lblSourceDirpath, ReportLabel::lblTargetDirpath,
                            ReportLabel::lblFileHeading, ReportLabel::lblFileName}) {
    ctx.report.SetLabelText(label, "");
  }
}

void WriteSummary(OperationContext& ctx) {
  ctx.run.blnDisplayingSummary = true;
  if (ctx.run.blnStop) ctx.report.Output(kCrLf + ctx.texts.GetText(msg::kOperationCancelled), true);
  for (const setup::DroppedName& dropped : ctx.choices.droppedNames)
    ctx.report.Output(IncludedNameLeftOut(dropped.name, dropped.reason), true);
  ReportWording wording(ctx);
  if (ctx.run.blnListFolders) {
    wording.ReportForListFolders();
  } else if (ctx.run.intOperation == Operation::BackupAllFiles) {
    wording.ReportForBackupAllFiles();
  } else if (ctx.run.intOperation == Operation::BackupModifiedFiles) {
    wording.ReportForBackupModifiedFiles();
  } else if (ctx.run.intOperation == Operation::CheckBackupState) {
    wording.ReportForCheckBackupState();
  }
  if (IsBackup(ctx.run.intOperation) && ctx.run.stats.lngTotalNumFilesCopied > 0 &&
      TargetFlushesEachCopy(ctx)) {
    ctx.report.Output(kFlushedEachCopy, true);
  }
  const RunStatistics& stats = ctx.run.stats;
  if (IsBackup(ctx.run.intOperation) &&
      (stats.previousCopiesKept > 0 || stats.versionRunsRemoved > 0)) {
    ctx.report.Output(VersionsSummaryLine(stats.previousCopiesKept, stats.versionRunsRemoved),
                      true);
  }
  ctx.report.MoveCaretToEnd();
}

}  // namespace engine
