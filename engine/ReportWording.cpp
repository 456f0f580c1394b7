#include "engine/ReportWording.h"

#include <algorithm>

#include "common/LineBreak.h"
#include "common/Messages.h"
#include "common/text/Text.h"

namespace engine {

namespace {

using common::kCrLf;
constexpr const char* kSourceMarker = "{source folder}";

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
  if (n == -1) return "    ? files  in ";
  if (n == 1) return "    1 file  in ";
  return PaddedCount(n) + " files in ";
}

std::string ModifiedAndNew(std::int32_t modified, std::int32_t added, const char* ending) {
  return "  " + Plain(modified) + " modified file" + text::Plural(modified) + " and " +
         Plain(added) + " file" + text::Plural(added) + ending;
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

void ReportWording::DisplayFilesCopied(std::int32_t lngNumFiles, std::int32_t lngNumNewFiles,
                                       std::int32_t lngNumModifiedFiles,
                                       std::int32_t lngNumFilesCopied) {
  ReportSink& report = ctx_.report;
  if (ctx_.run.intOperation == Operation::BackupAllFiles) {
    if (lngNumFiles == lngNumFilesCopied) {
      IndentStep();
      report.Output(lngNumFilesCopied == 1   ? "  Copied."
                    : lngNumFilesCopied == 2 ? "  Both copied."
                                             : "  All copied.",
                    true);
    } else {
      report.Output(lngNumFilesCopied == 0 ? "  None copied."
                    : lngNumFilesCopied == 1
                        ? "  Only one file copied."
                        : "  Only " + Plain(lngNumFilesCopied) + " files copied.",
                    true);
    }
    return;
  }
  const std::int32_t total = lngNumNewFiles + lngNumModifiedFiles;
  if (lngNumNewFiles == lngNumFiles) {
    if (lngNumNewFiles > 1) {
      IndentStep();
      report.Output(lngNumNewFiles == 2 ? "  Neither previously backed up.  "
                                        : "  None previously backed up.  ",
                    false);
    }
  } else if (lngNumModifiedFiles == lngNumFiles) {
    IndentStep();
    if (lngNumModifiedFiles > 1) report.Output("  All are modified.  ", false);
  } else if (total > 0) {
    IndentStep();
    report.Output(
        ModifiedAndNew(lngNumModifiedFiles, lngNumNewFiles, " not previously backed up.  "), false);
  }
  if (lngNumFilesCopied == 0) return;
  IndentStep();
  if (total == lngNumFilesCopied) {
    report.Output(lngNumFilesCopied == 1   ? "Copied."
                  : lngNumFilesCopied == 2 ? "Both copied."
                                           : "All Copied.",
                  true);
    return;
  }
  IndentStep();
  if (lngNumFilesCopied == 1) {
    report.Output("One file copied.", true);
  } else {
    report.Output(Plain(lngNumFilesCopied) + " files copied.", false);
  }
}

void ReportWording::DisplayNewAndModifiedFiles(std::int32_t lngNumFiles,
                                               std::int32_t lngNumNewFiles,
                                               std::int32_t lngNumModifiedFiles) {
  std::string note;
  if (lngNumNewFiles == lngNumFiles) {
    IndentStep();
    if (lngNumNewFiles == 2) note = "  Neither are backed up.";
    if (lngNumNewFiles > 2) note = "  None are backed up.";
  } else if (lngNumModifiedFiles == lngNumFiles) {
    IndentStep();
    if (lngNumModifiedFiles == 2) note = "  Both are modified.";
    if (lngNumModifiedFiles > 2) note = "  All are modified.";
  } else if (lngNumNewFiles + lngNumModifiedFiles > 0) {
    IndentStep();
    note = ModifiedAndNew(lngNumModifiedFiles, lngNumNewFiles, " not backed up.  ");
  }
  if (!note.empty()) ctx_.report.Output(note, true);
}

void ReportWording::ReportForListFolders() {
  const RunStatistics& s = ctx_.run.stats;
  ctx_.report.Output(std::string(kCrLf) + "Number of folders: " + Grouped(s.lngTotalNumFolders),
                     true);
  ctx_.report.Output("Number of files: " + Grouped(s.lngTotalNumFiles), true);
  ctx_.report.Output("Sum of file sizes: " + SizeText(s.dblTotalFilesize), true);
  ctx_.report.BringForwardIfVisible();
}

// The back-ups' lines for copy errors and for the system files passed over,
// each only when there were any.
void ReportWording::ReportCopyErrorsAndSkips() {
  const RunStatistics& s = ctx_.run.stats;
  if (s.lngTotalNumCopyErrors > 0) {
    ctx_.report.Output(
        "Number of errors when attempting to copy a file: " + Grouped(s.lngTotalNumCopyErrors),
        true);
  }
  if (s.systemFilesSkipped > 0) {
    ctx_.report.Output(
        "Number of large system and swap files not copied: " + Grouped(s.systemFilesSkipped), true);
  }
}

void ReportWording::ReportForBackupAllFiles() {
  const RunStatistics& s = ctx_.run.stats;
  ReportSink& report = ctx_.report;
  report.Output("", true);
  report.Output("Number of non-empty folders accessed: " + Grouped(s.lngTotalNumFolders), true);
  report.Output("Number of files copied: " + Grouped(s.lngTotalNumFilesCopied), true);
  ReportCopyErrorsAndSkips();
  if (s.lngTotalNumFilesCopied > 0) {
    report.Output("Sum of sizes of files copied: " + SizeText(s.dblTotalFilesize), true);
  }
  report.SetLabelVisible(ReportLabel::lblBytesCopied, false);
}

void ReportWording::ReportForBackupModifiedFiles() {
  const RunStatistics& s = ctx_.run.stats;
  ReportSink& report = ctx_.report;
  report.Output(kCrLf, true);
  report.Output("For files new or modified " + ctx_.choices.modifiedSinceText + ":", true);
  report.Output("Number of modified files: " + Grouped(s.lngTotalNumModifiedFiles), true);
  report.Output("Number of files not previously backed up: " + Grouped(s.lngTotalNumNewFiles),
                true);
  if (s.lngTotalNumModifiedFiles > 0 && s.lngTotalNumNewFiles > 0) {
    report.Output("Number of files modified or not previously backed up: " +
                      Grouped(double(s.lngTotalNumModifiedFiles) + s.lngTotalNumNewFiles),
                  true);
  }
  report.Output("Number of files copied: " + Grouped(s.lngTotalNumFilesCopied), true);
  ReportCopyErrorsAndSkips();
  report.Output("Sum of sizes of files copied: " + SizeText(s.dblTotalFilesize), true);
  report.SetLabelVisible(ReportLabel::lblBytesCopied, false);
}

void ReportWording::ReportForCheckBackupState() {
  const RunStatistics& s = ctx_.run.stats;
  ReportSink& report = ctx_.report;
  report.Output("", true);
  report.Output("For files new or modified " + ctx_.choices.modifiedSinceText + ":", true);
  report.Output("Number of modified files: " + Grouped(s.lngTotalNumModifiedFiles), true);
  report.Output("Number of files not backed up: " + Grouped(s.lngTotalNumNewFiles), true);
  // The check copies nothing, so its errors are folders it could not read; their
  // files were never compared, and nothing can be said of them.
  if (s.lngTotalNumModifiedFiles == 0 && s.lngTotalNumNewFiles == 0) {
    if (s.lngTotalNumCopyErrors == 0) report.Output("All files backed up.", true);
  } else if (s.lngTotalNumModifiedFiles > 0 && s.lngTotalNumNewFiles > 0) {
    report.Output("Number of files modified or not backed up: " +
                      Grouped(double(s.lngTotalNumModifiedFiles) + s.lngTotalNumNewFiles),
                  true);
  }
  if (s.lngTotalNumCopyErrors > 0) {
    report.Output("Number of folders that could not be read: " + Grouped(s.lngTotalNumCopyErrors),
                  true);
  }
}

}  // namespace engine
