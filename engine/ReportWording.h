// SPDX-License-Identifier: GPL-3.0-or-later
// The wording of the report: the line that opens each folder, the notes that
// close it, the free-space label and the summary that ends each operation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/OperationContext.h"

namespace engine {

// A path as the report shows it: control characters (a line feed in a name)
// made visible as \n, \r, \t or \xHH, so that one file stays one line.
std::string Visible(std::string_view path);

class ReportWording {
 public:
  explicit ReportWording(OperationContext& ctx) : ctx_(ctx) {}

  // lblFreeSpace := message 168, the drive (a mount point here) and its free
  // space as a disk-size text (nothing when it is not known).
  void DisplayFreeSpace(const std::string& strTargetDrive, std::optional<double> freeBytes);

  // The folder line: the count padded to five characters (never cut), then the
  // folder with the source text abbreviated to "{source folder}" where allowed.
  // Written at once, or kept in strNumFilesInFolder for the first file line.
  void DisplayNumFilesInFolder(bool IsBackupOperation, const std::string& strFolder,
                               std::int32_t lngNumFilesInFolder, bool blnCRLF,
                               bool blnDisplayZeroFiles, bool blnImmediateOutput = false);

  // Before a line about one of the folder's files: the held-back folder line
  // and an empty line, when it is not written yet; either way on a line of its
  // own, since the previous folder's note may have left its line open.
  void StartFileLine(bool& blnFolderLineWritten);

  // The folder's note after its files in the two back-ups.
  void DisplayFilesCopied(std::int32_t lngNumFiles, std::int32_t lngNumNewFiles,
                          std::int32_t lngNumModifiedFiles, std::int32_t lngNumFilesCopied);
  // The folder's note after its files in check-backup-state.
  void DisplayNewAndModifiedFiles(std::int32_t lngNumFiles, std::int32_t lngNumNewFiles,
                                  std::int32_t lngNumModifiedFiles);

  void ReportForListFolders();
  void ReportForBackupAllFiles();
  void ReportForBackupModifiedFiles();
  void ReportForCheckBackupState();

  // The folder line held back until the folder's first new or modified file.
  std::string strNumFilesInFolder;

 private:
  void ReportCopyErrorsAndSkips();
  // Four blanks straight into the report when it ends with a line break.
  void IndentStep();

  OperationContext& ctx_;
};

}  // namespace engine
