// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ReportWording.h"

#include <algorithm>

#include "common/LineBreak.h"
#include "common/Messages.h"
#include "common/text/Text.h"
#include "engine/Texts.h"

namespace engine {

namespace {

using common::kCrLf;

std::string Grouped(double n) {
  return text::FormatGrouped(n, 0);
}

std::string SizeText(double bytes) {
  return text::FormatBytesAndMb(bytes, false);
}

std::string Plain(std::int32_t n) {
  return std::to_string(n);
}

// Right-aligned in five characters; a longer count keeps all its digits.
std::string PaddedCount(std::int32_t n) {
  std::string digits = Plain(n);
  return digits.size() < 5 ? std::string(5 - digits.size(), ' ') + digits : digits;
}

std::string CountPart(std::int32_t n) {
  if (n == -1) return kUnknownFilesIn;
  if (n == 1) return kOneFileIn;
  return PaddedCount(n) + kFilesIn;
}

std::string ModifiedAndNew(std::int32_t modified, std::int32_t added, const std::string& ending) {
  return ModifiedAndNewFiles(Plain(modified), text::Plural(modified), Plain(added),
                             text::Plural(added)) +
         ending;
}

}  // namespace

std::string Visible(std::string_view path) {
  const auto isControl = [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F;
  };
  if (std::none_of(path.begin(), path.end(), isControl)) return std::string(path);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (char c : path) {
    if (!isControl(c)) {
      shown += c;
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == '\t') {
      shown += "\\t";
    } else {
      const auto byte = static_cast<unsigned char>(c);
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0x0F];
    }
  }
  return shown;
}

void ReportWording::IndentStep() {
  if (ctx_.report.ReportEndsWithLineBreak()) ctx_.report.AppendToReport("    ");
}

void ReportWording::DisplayFreeSpace(const std::string& strTargetDrive,
                                     std::optional<double> freeBytes) {
  ctx_.report.SetLabelText(ReportLabel::lblFreeSpace,
                           ctx_.texts.GetText(msg::kFreeSpaceOnTarget) + " " + strTargetDrive +
                               " " + (freeBytes ? text::FormatDiskSize(*freeBytes, false) : ""));
  ctx_.report.SetLabelVisible(ReportLabel::lblFreeSpace, true);
}

void ReportWording::DisplayNumFilesInFolder(bool IsBackupOperation, const std::string& strFolder,
                                            std::int32_t lngNumFilesInFolder, bool blnCRLF,
                                            bool blnDisplayZeroFiles, bool blnImmediateOutput) {
  if (lngNumFilesInFolder == 0 && !blnDisplayZeroFiles) return;
  const std::string& source = ctx_.setup.sourceFolder;
  const bool abbreviate = IsBackupOperation && ctx_.run.blnSubfoldersExist &&
                          text::Len(source) > text::Len(kSourceMarker) + 5;
  std::string line =
      CountPart(lngNumFilesInFolder) +
      Visible(abbreviate ? text::ReplaceAll(strFolder, source, kSourceMarker) : strFolder);
  if (blnImmediateOutput) {
    ctx_.report.Output(line, blnCRLF);
    ctx_.report.MoveCaretToEnd();
    ctx_.report.Repaint();
  } else {
    // Nothing shown has changed, so there is nothing to repaint: with detailed
    // reports suppressed this runs for every folder of the tree.
    strNumFilesInFolder = std::move(line);
  }
}

void ReportWording::StartFileLine(bool& blnFolderLineWritten) {
  EndOpenLine(ctx_);
  if (blnFolderLineWritten) return;
  ctx_.report.Output(strNumFilesInFolder + kCrLf, true);
  blnFolderLineWritten = true;
}

void ReportWording::DisplayFilesCopied(std::int32_t lngNumFiles, std::int32_t lngNumNewFiles,
                                       std::int32_t lngNumModifiedFiles,
                                       std::int32_t lngNumFilesCopied) {
  ReportSink& report = ctx_.report;
  if (ctx_.run.intOperation == Operation::BackupAllFiles) {
    if (lngNumFiles == lngNumFilesCopied) {
      IndentStep();
      report.Output(lngNumFilesCopied == 1   ? kCopiedAfterCount
                    : lngNumFilesCopied == 2 ? kBothCopiedAfterCount
                                             : kAllCopiedAfterCount,
                    true);
    } else {
      report.Output(lngNumFilesCopied == 0   ? kNoneCopied
                    : lngNumFilesCopied == 1 ? kOnlyOneFileCopied
                                             : OnlySomeFilesCopied(Plain(lngNumFilesCopied)),
                    true);
    }
    return;
  }
  const std::int32_t total = lngNumNewFiles + lngNumModifiedFiles;
  if (lngNumNewFiles == lngNumFiles) {
    if (lngNumNewFiles > 1) {
      IndentStep();
      report.Output(lngNumNewFiles == 2 ? kNeitherPreviouslyBackedUp : kNonePreviouslyBackedUp,
                    false);
    }
  } else if (lngNumModifiedFiles == lngNumFiles) {
    IndentStep();
    if (lngNumModifiedFiles > 1) report.Output(kAllAreModifiedBeforeCopies, false);
  } else if (total > 0) {
    IndentStep();
    report.Output(ModifiedAndNew(lngNumModifiedFiles, lngNumNewFiles, kNotPreviouslyBackedUpEnd),
                  false);
  }
  if (lngNumFilesCopied == 0) return;
  IndentStep();
  if (total == lngNumFilesCopied) {
    report.Output(lngNumFilesCopied == 1   ? kCopied
                  : lngNumFilesCopied == 2 ? kBothCopied
                                           : kAllCopied,
                  true);
    return;
  }
  IndentStep();
  if (lngNumFilesCopied == 1) {
    report.Output(kOneFileCopied, true);
  } else {
    report.Output(FilesCopied(Plain(lngNumFilesCopied)), false);
  }
}

void ReportWording::DisplayNewAndModifiedFiles(std::int32_t lngNumFiles,
                                               std::int32_t lngNumNewFiles,
                                               std::int32_t lngNumModifiedFiles) {
  std::string note;
  if (lngNumNewFiles == lngNumFiles) {
    IndentStep();
    if (lngNumNewFiles == 2) note = kNeitherAreBackedUp;
    if (lngNumNewFiles > 2) note = kNoneAreBackedUp;
  } else if (lngNumModifiedFiles == lngNumFiles) {
    IndentStep();
    if (lngNumModifiedFiles == 2) note = kBothAreModified;
    if (lngNumModifiedFiles > 2) note = kAllAreModified;
  } else if (lngNumNewFiles + lngNumModifiedFiles > 0) {
    IndentStep();
    note = ModifiedAndNew(lngNumModifiedFiles, lngNumNewFiles, kNotBackedUpEnd);
  }
  if (!note.empty()) ctx_.report.Output(note, true);
}

void ReportWording::ReportForListFolders() {
  const RunStatistics& s = ctx_.run.stats;
  ctx_.report.Output(kCrLf + kNumberOfFolders + Grouped(s.lngTotalNumFolders), true);
  ctx_.report.Output(kNumberOfFiles + Grouped(s.lngTotalNumFiles), true);
  ctx_.report.Output(kSumOfFileSizes + SizeText(s.dblTotalFilesize), true);
  ctx_.report.BringForwardIfVisible();
}

// The back-ups' lines for copy errors and for the system files passed over,
// each only when there were any.
void ReportWording::ReportCopyErrorsAndSkips() {
  const RunStatistics& s = ctx_.run.stats;
  if (s.lngTotalNumCopyErrors > 0) {
    ctx_.report.Output(kNumberOfCopyErrors + Grouped(s.lngTotalNumCopyErrors), true);
  }
  if (s.systemFilesSkipped > 0) {
    ctx_.report.Output(kNumberOfSystemFilesSkipped + Grouped(s.systemFilesSkipped), true);
  }
}

void ReportWording::ReportForBackupAllFiles() {
  const RunStatistics& s = ctx_.run.stats;
  ReportSink& report = ctx_.report;
  report.Output("", true);
  report.Output(kNonEmptyFoldersAccessed + Grouped(s.lngTotalNumFolders), true);
  report.Output(kNumberOfFilesCopied + Grouped(s.lngTotalNumFilesCopied), true);
  ReportCopyErrorsAndSkips();
  if (s.lngTotalNumFilesCopied > 0) {
    report.Output(kSumOfSizesCopied + SizeText(s.dblTotalFilesize), true);
  }
  report.SetLabelVisible(ReportLabel::lblBytesCopied, false);
}

void ReportWording::ReportForBackupModifiedFiles() {
  const RunStatistics& s = ctx_.run.stats;
  ReportSink& report = ctx_.report;
  report.Output(kCrLf, true);
  report.Output(ForFilesNewOrModified(ctx_.choices.modifiedSinceText), true);
  report.Output(kNumberOfModifiedFiles + Grouped(s.lngTotalNumModifiedFiles), true);
  report.Output(kNotPreviouslyBackedUpCount + Grouped(s.lngTotalNumNewFiles), true);
  if (s.lngTotalNumModifiedFiles > 0 && s.lngTotalNumNewFiles > 0) {
    report.Output(kModifiedOrNotPreviouslyBackedUpCount +
                      Grouped(double(s.lngTotalNumModifiedFiles) + s.lngTotalNumNewFiles),
                  true);
  }
  report.Output(kNumberOfFilesCopied + Grouped(s.lngTotalNumFilesCopied), true);
  ReportCopyErrorsAndSkips();
  report.Output(kSumOfSizesCopied + SizeText(s.dblTotalFilesize), true);
  report.SetLabelVisible(ReportLabel::lblBytesCopied, false);
}

void ReportWording::ReportForCheckBackupState() {
  const RunStatistics& s = ctx_.run.stats;
  ReportSink& report = ctx_.report;
  report.Output("", true);
  report.Output(ForFilesNewOrModified(ctx_.choices.modifiedSinceText), true);
  report.Output(kNumberOfModifiedFiles + Grouped(s.lngTotalNumModifiedFiles), true);
  report.Output(kNotBackedUpCount + Grouped(s.lngTotalNumNewFiles), true);
  // The check copies nothing, so its errors are folders it could not read; their
  // files were never compared, and nothing can be said of them.
  if (s.lngTotalNumModifiedFiles == 0 && s.lngTotalNumNewFiles == 0) {
    if (s.lngTotalNumCopyErrors == 0) report.Output(kAllFilesBackedUp, true);
  } else if (s.lngTotalNumModifiedFiles > 0 && s.lngTotalNumNewFiles > 0) {
    report.Output(kModifiedOrNotBackedUpCount +
                      Grouped(double(s.lngTotalNumModifiedFiles) + s.lngTotalNumNewFiles),
                  true);
  }
  if (s.lngTotalNumCopyErrors > 0) {
    report.Output(kUnreadFolders + Grouped(s.lngTotalNumCopyErrors), true);
  }
}

}  // namespace engine
