// The per-file step: classify, guard and copy one source file, keeping the
// counts and the progress labels. Each file costs one stat of its target at most;
// the source's size and time come from the folder listing.
#include "common/LineBreak.h"
#include "common/Messages.h"
#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "engine/CopyFile.h"
#include "engine/CopyQuestions.h"
#include "engine/FileAttributes.h"
#include "engine/FileIsModified.h"
#include "engine/FolderWalk.h"
#include "engine/WalkFilters.h"
#include "folders/DiskSpace.h"
#include "folders/FolderServices.h"

namespace engine {

namespace {

using common::kCrLf;

bool PatternAdmits(const std::string& pattern, const char* extension) {
  return pattern.empty() || pattern == extension;
}

}  // namespace

// Whether T is an existing regular file, with its status. The target folder is
// looked at once per folder; in a folder that did not exist no target can exist.
bool FolderWalk::TargetFileStatus(FolderState& folder, const std::string& T,
                                  platform::FileStatus& status) {
  if (folder.target == TargetFolder::Unknown) {
    folder.target =
        ctx_.fs.FolderExists(folder.targetFolder) ? TargetFolder::Existed : TargetFolder::Missing;
  }
  if (folder.target != TargetFolder::Existed) return false;
  platform::FsError error;
  return ctx_.fs.Stat(T, status, error) && status.kind == platform::FileKind::File;
}

FolderWalk::FileStepEnd FolderWalk::ProcessFile(FolderState& folder, const std::string& S,
                                                const platform::FileEntry& source) {
  const Operation operation = ctx_.run.intOperation;
  if (!ModifiedSinceChosenDate(source.modified, ctx_.setup.modifiedSince,
                               ctx_.choices.modifiedSinceDays, todayJdn_, secondsWest_)) {
    return FileStepEnd::NextFile;
  }
  const std::string& T = targetPath_.assign(folder.targetFolder).append(S, folder.strFolder.size());
  platform::FileStatus target;
  const bool targetExists = TargetFileStatus(folder, T, target);
  bool copy =
      operation == Operation::BackupAllFiles || Classify(folder, S, source, targetExists, target);
  if (operation == Operation::CheckBackupState || !copy) return FileStepEnd::NextFile;
  if (OversizedSystemOrSwapFile(S, source.size)) return FileStepEnd::NextFile;

  if (!targetExists) {
    double freeBytes = 0;
    double totalBytes = 0;
    if (folders::GetFreeDiskSpace(ctx_.fs, ctx_.setup.targetFolder, freeBytes, totalBytes) == 0) {
      folder.dblFreeSpace = freeBytes;
      if (freeBytes == 0) return TargetDriveFull();
      if (static_cast<double>(source.size) >= freeBytes) return InsufficientSpace(S, source.size);
    }
  }
  if (folder.target == TargetFolder::Missing) {
    if (!folders::CreateFolderPath(ctx_.fs, folder.targetFolder)) {
      return TargetFolderNotCreated(folder.targetFolder);
    }
    folder.target = TargetFolder::Created;
  }
  if (targetExists) {
    if (!engine::ClearReadOnly(ctx_.fs, T, target.mode)) return ReadOnlyTarget(T);
  }
  bool copied = false;
  CopyTheFile(folder, S, T, copied);
  return copied ? FileStepEnd::NextFile : CopyFailed(S);
}

// New or modified: counts it, writes its line and gives true (to be copied).
bool FolderWalk::Classify(FolderState& folder, const std::string& S,
                          const platform::FileEntry& source, bool targetExists,
                          const platform::FileStatus& target) {
  RunStatistics& stats = ctx_.run.stats;
  if (!targetExists) {
    ++folder.lngNumNewFiles;
    ++stats.lngTotalNumNewFiles;
    WriteFileLine(folder, S, msg::kNewMark);
    return true;
  }
  if (FileIsModified(source.size, source.modified, target.size, target.modified)) {
    ++folder.lngNumModifiedFiles;
    ++stats.lngTotalNumModifiedFiles;
    WriteFileLine(folder, S, msg::kModifiedMark);
    return true;
  }
  return false;
}

void FolderWalk::WriteFileLine(FolderState& folder, const std::string& S, int message) {
  if (ctx_.run.blnSuppressDetailedReports) return;
  ReportSink& report = ctx_.report;
  if (!folder.blnFolderLineWritten) {
    // The held-back folder line, and an empty line after it.
    report.Output(wording_.strNumFilesInFolder + kCrLf, true);
    folder.blnFolderLineWritten = true;
  } else {
    LineBreakFix();
  }
  report.Output("      " + S + " " + ctx_.texts.GetText(message), true);
}

// Large system and swap files are left alone unless the pattern asks for them
// otherwise; true when the file is not to be copied.
bool FolderWalk::OversizedSystemOrSwapFile(const std::string& S, std::int64_t size) {
  if (size <= kLargeFileLimit) return false;
  const std::string lower = text::LowerCaseAccented(S);
  const std::string& pattern = ctx_.setup.fileExtension;
  int message = 0;
  if (lower.find(".sys") != std::string::npos && PatternAdmits(pattern, "sys")) {
    message = msg::kNotCopiedSystemFile;
  } else if (lower.find(std::string(1, common::kPathSeparator) + "win") != std::string::npos &&
             lower.find(".swp") != std::string::npos && PatternAdmits(pattern, "swp")) {
    message = msg::kNotCopiedSwapFile;
  }
  if (message == 0) return false;
  ctx_.report.Output("      " + ctx_.texts.GetText(message) + " " + S + ".", true);
  return true;
}

void FolderWalk::CopyTheFile(FolderState& folder, const std::string& S, const std::string& T,
                             bool& copied) {
  ReportSink& report = ctx_.report;
  if (report.LabelText(ReportLabel::lblFileHeading).empty()) {
    report.SetLabelText(ReportLabel::lblFileHeading, "File now being copied: ");
  }
  report.SetLabelText(ReportLabel::lblFileName, text::GetFileNamePart(S, true));
  std::string errText;
  platform::FileStatus source;
  copied = CopyFile(ctx_.fs, S, T, errText, &source);
  if (!copied) return;
  report.SetLabelText(ReportLabel::lblFileName, "");
  // The copy carries the source's permission bits; a read-only source must not
  // leave a read-only copy behind.
  engine::ClearReadOnly(ctx_.fs, T, source.mode);
  ++folder.lngNumFilesCopied;
  ++ctx_.run.stats.lngTotalNumFilesCopied;
  ReportCopied(source.size);
}

// Adds the size the copy actually read and shows the running total.
void FolderWalk::ReportCopied(std::int64_t copiedSize) {
  RunStatistics& stats = ctx_.run.stats;
  stats.dblTotalFilesize += static_cast<double>(copiedSize);
  const std::int32_t n = stats.lngTotalNumFilesCopied;
  ctx_.report.SetLabelText(ReportLabel::lblBytesCopied,
                           "Copied: " + text::FormatBytesAndMb(stats.dblTotalFilesize, false) +
                               " in " + text::FormatGrouped(n, 0) + " file" + (n == 1 ? "" : "s"));
  ctx_.report.SetLabelVisible(ReportLabel::lblBytesCopied, true);
  wording_.DisplayFreeSpace(targetDrive_);
}

}  // namespace engine
