// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileStep.h"

#include <cerrno>
#include <optional>

#include "common/Messages.h"
#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "engine/CopyQuestions.h"
#include "engine/Dates.h"
#include "engine/FileIsModified.h"
#include "engine/Texts.h"
#include "engine/WalkFilters.h"

namespace engine {

namespace {

bool PatternAdmits(const std::string& pattern, const char* extension) {
  return pattern.empty() || pattern == extension;
}

std::string CaseTwinReasonFor(const std::string& twin) {
  return CaseTwinReason(Visible(twin));
}

}  // namespace

FileStep::FileStep(OperationContext& ctx, ReportWording& wording, ProgressLabels& progress,
                   TargetFreeSpace& freeSpace, TargetSide& target, VersionsRoom& room)
    : ctx_(ctx),
      wording_(wording),
      progress_(progress),
      freeSpace_(freeSpace),
      target_(target),
      room_(room),
      failures_(ctx, progress),
      todayJdn_(dates::TodayJDN(ctx.clock)),
      secondsWest_(ctx.clock.TimeZoneSecondsWest()) {}

FileStepEnd FileStep::ProcessFile(FolderState& folder, const std::string& S,
                                  const platform::FileEntry& source) {
  const Operation operation = ctx_.run.intOperation;
  if (!InDateRange(source)) return FileStepEnd::NextFile;
  const std::string& T = targetPath_.assign(folder.targetFolder).append(source.name);
  const TargetEntry target = target_.LookUp(folder, source.name);
  const bool targetExists = target.kind == TargetKind::File;
  bool copy = operation == Operation::BackupAllFiles || Classify(folder, S, source, target);
  if (operation == Operation::CheckBackupState || !copy) return FileStepEnd::NextFile;
  if (OversizedSystemOrSwapFile(S, source.size)) return FileStepEnd::NextFile;
  if (target.kind == TargetKind::CaseTwin) {
    return failures_.TargetNotWritten(S, T, CaseTwinReasonFor(target.twin));
  }
  if (target.kind == TargetKind::Link) return failures_.TargetNotWritten(S, T, kTargetIsALink);

  if (!targetExists) {
    if (const std::optional<double> freeBytes = FreeSpaceFor(source.size)) {
      folder.dblFreeSpace = *freeBytes;
      if (*freeBytes == 0) return failures_.TargetDriveFull();
      if (static_cast<double>(source.size) >= *freeBytes)
        return failures_.InsufficientSpace(S, source.size);
    }
  }
  std::string culprit;
  switch (target_.Create(folder, culprit)) {
    case TargetSide::Creation::Failed: return failures_.TargetFolderNotCreated(folder.targetFolder);
    case TargetSide::Creation::Link: return failures_.TargetFolderIsLink(culprit);
    case TargetSide::Creation::Done: break;
  }
  // A read-only previous copy is replaced by a rename, which needs no write
  // permission on it: its mode stays as it is, for any hard link to it too.
  return CopyTheFile(folder, S, T, source.name, targetExists);
}

// The free space a new file is checked against, after room is made for it
// from the oldest kept previous copies where it would not fit.
std::optional<double> FileStep::FreeSpaceFor(std::int64_t size) {
  std::optional<double> freeBytes = freeSpace_.ForNewFile(size);
  while (freeBytes && static_cast<double>(size) >= *freeBytes && room_.RemoveOldest())
    freeBytes = freeSpace_.Reread(size);
  return freeBytes;
}

std::optional<platform::CopyMode> FileStep::CopyModeAhead(FolderState& folder, const std::string& S,
                                                          const platform::FileEntry& source) {
  const Operation operation = ctx_.run.intOperation;
  if (!CopiedIntoNewFolder(S, source)) return std::nullopt;
  const TargetEntry target = target_.LookUp(folder, source.name);
  if (target.kind != TargetKind::File && target.kind != TargetKind::None) return std::nullopt;
  if (target.kind == TargetKind::File && operation != Operation::BackupAllFiles &&
      !IsModified(folder, source, target)) {
    return std::nullopt;
  }
  return target.kind == TargetKind::File ? platform::CopyMode::Replace
                                         : platform::CopyMode::NewFile;
}

bool FileStep::CopiedIntoNewFolder(const std::string& S, const platform::FileEntry& source) const {
  return IsBackup(ctx_.run.intOperation) && InDateRange(source) &&
         SystemOrSwapMessage(S, source.size) == 0;
}

bool FileStep::InDateRange(const platform::FileEntry& source) const {
  return ModifiedSinceChosenDate(source.modified, ctx_.setup.modifiedSince,
                                 ctx_.choices.modifiedSinceDays, todayJdn_, secondsWest_);
}

// New or modified: counts it, writes its line and gives true (to be copied).
bool FileStep::Classify(FolderState& folder, const std::string& S,
                        const platform::FileEntry& source, const TargetEntry& target) {
  RunStatistics& stats = ctx_.run.stats;
  if (target.kind != TargetKind::File) {
    ++folder.lngNumNewFiles;
    ++stats.lngTotalNumNewFiles;
    WriteFileLine(folder, S, msg::kNewMark);
    return true;
  }
  if (!IsModified(folder, source, target)) return false;
  ++folder.lngNumModifiedFiles;
  ++stats.lngTotalNumModifiedFiles;
  WriteFileLine(folder, S, msg::kModifiedMark);
  return true;
}

bool FileStep::IsModified(FolderState& folder, const platform::FileEntry& source,
                          const TargetEntry& target) {
  if (!folder.exactTimes) folder.exactTimes = KeepExactTimes(folder);
  const TimeComparison comparison =
      *folder.exactTimes ? TimeComparison::Exact : TimeComparison::Tolerant;
  return FileIsModified(source.size, source.modified, target.status.size, target.status.modified,
                        comparison);
}

bool FileStep::KeepExactTimes(const FolderState& folder) {
  const dev_t source = folder.source.Device();
  const dev_t target = folder.targetOpen.Device();
  if (!exactTimes_ || exactTimes_->source != source || exactTimes_->target != target) {
    exactTimes_ = ExactTimesOf{
        source, target,
        ctx_.fs.KeepsExactTimes(folder.source) && ctx_.fs.KeepsExactTimes(folder.targetOpen)};
  }
  return exactTimes_->exact;
}

void FileStep::WriteFileLine(FolderState& folder, const std::string& S, int message) {
  if (ctx_.run.blnSuppressDetailedReports) return;
  wording_.StartFileLine(folder.blnFolderLineWritten);
  ctx_.report.Output("      " + Visible(S) + " " + ctx_.texts.GetText(message), true);
}

// The system's own large files, which a back-up of a whole disk must pass
// over unless the pattern asks for them otherwise: by their names' endings
// (".sys"), and a swap file only in a "windows" folder directly below the
// source folder, so that a user's disk image whose name merely holds ".sys"
// (holiday.system.iso) is still backed up. True when it is not to be copied.
bool FileStep::OversizedSystemOrSwapFile(const std::string& S, std::int64_t size) {
  const int message = SystemOrSwapMessage(S, size);
  if (message == 0) return false;
  ++ctx_.run.stats.systemFilesSkipped;
  ctx_.report.Output("      " + ctx_.texts.GetText(message) + " " + Visible(S) + ".", true);
  return true;
}

// The message of a file passed over that way, or 0.
int FileStep::SystemOrSwapMessage(const std::string& S, std::int64_t size) const {
  if (size <= kLargeFileLimit) return 0;
  const std::string lower = text::LowerCaseAccented(S);
  const std::string& pattern = ctx_.setup.fileExtension;
  if (lower.ends_with(".sys") && PatternAdmits(pattern, "sys")) return msg::kNotCopiedSystemFile;
  if (lower.ends_with(".swp") && InWindowsFolder(lower) && PatternAdmits(pattern, "swp"))
    return msg::kNotCopiedSwapFile;
  return 0;
}

// Whether the lower-cased source path lies in the folder "windows" directly
// below the source folder.
bool FileStep::InWindowsFolder(const std::string& lowerPath) const {
  const std::string folder =
      text::LowerCaseAccented(ctx_.setup.sourceFolder) + "windows" + common::kPathSeparator;
  return lowerPath.starts_with(folder) &&
         lowerPath.find(common::kPathSeparator, folder.size()) == std::string::npos;
}

FileStepEnd FileStep::CopyTheFile(FolderState& folder, const std::string& S, const std::string& T,
                                  const std::string& name, bool replace) {
  progress_.CopyStarting(S);
  platform::CopyOutcome outcome;
  platform::FsError error;
  const auto copy = [&] {
    target_.Writing();
    const auto mode = replace ? platform::CopyMode::Replace : platform::CopyMode::NewFile;
    return ctx_.fs.CopyEntry(folder.source, name, folder.targetOpen, name, mode, outcome, error);
  };
  bool copied = copy();
  // A full disk where the oldest kept previous copies can make room.
  while (!copied && outcome.failure == platform::CopyFailure::Target &&
         error.systemError == ENOSPC && room_.RemoveOldest()) {
    copied = copy();
  }
  if (!copied && !replace && outcome.failure == platform::CopyFailure::Target &&
      error.systemError == EEXIST) {
    // A name that an earlier file of this folder holds already, in another case.
    const std::string twin = target_.EarlierCaseTwin(folder, name);
    if (!twin.empty()) {
      progress_.CopyFailed();
      return failures_.TargetNotWritten(S, T, CaseTwinReasonFor(twin));
    }
    // Something made the name since the walk looked: the copy replaces it.
    replace = true;
    copied = copy();
  }
  if (copied) {
    ++folder.lngNumFilesCopied;
    ++ctx_.run.stats.lngTotalNumFilesCopied;
    if (ctx_.run.blnVerify)
      ctx_.run.copiedFiles.push_back({S, T, outcome.source.size, outcome.source.modified});
    ctx_.run.stats.dblTotalFilesize += static_cast<double>(outcome.bytesCopied);
    freeSpace_.Written(outcome.bytesCopied);
    progress_.CopyDone();
    if (!outcome.timesKept) NoteTimesNotKept();
    return FileStepEnd::NextFile;
  }
  progress_.CopyFailed();
  switch (outcome.failure) {
    // Cancel during the copy: the run ends, and the partial copy is gone.
    case platform::CopyFailure::Cancelled: return FileStepEnd::EndFolderCall;
    case platform::CopyFailure::SourceChanged: return failures_.SourceChanged(S);
    case platform::CopyFailure::Target:
      // The disk filled up after the check (another program wrote to it): as
      // if the check had found it full.
      if (!replace && error.systemError == ENOSPC) {
        folder.dblFreeSpace = 0;
        return failures_.TargetDriveFull();
      }
      return failures_.TargetCopyFailed(S, T, folder.targetFolder, error);
    default: return failures_.SourceNotCopied(S, error);
  }
}

// FAT and some FUSE disks keep no file times: a copy there compares as
// modified on every later run, which the user should hear once.
void FileStep::NoteTimesNotKept() {
  if (timesNoteWritten_) return;
  timesNoteWritten_ = true;
  EndOpenLine(ctx_);
  ctx_.report.Output("      " + kTimesNotKept, true);
}

}  // namespace engine
