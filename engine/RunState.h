// SPDX-License-Identifier: GPL-3.0-or-later
// The state of one operation: its code, the run flags the driver sets, the skip
// list it splits, and the statistics the walk counts and the summaries report.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace engine {

// The operations; intOperation holds the one under way.
enum class Operation : std::int16_t {
  None = 0,
  CheckForFile = 1,  // the driver's own search pass
  ListFolders = 2,
  CheckBackupState = 3,
  BackupAllFiles = 4,
  BackupModifiedFiles = 5,
};

// Back up all files, or back up new and modified files: the operations that copy.
constexpr bool IsBackup(Operation operation) {
  return operation == Operation::BackupAllFiles || operation == Operation::BackupModifiedFiles;
}

// The operations that look at every file: a check and the two back-ups.
constexpr bool WalksFiles(Operation operation) {
  return operation == Operation::CheckBackupState || IsBackup(operation);
}

// From this many files a folder gets a temporary note on the report while it is scanned.
inline constexpr std::int16_t intLargeFolderFileCount = 400;
// The report window's folder labels show paths shortened to this many characters.
inline constexpr std::int16_t intMaxDisplayedPathLength = 120;
// Only files strictly larger than this fall under the system-file and swap-file rules.
inline constexpr std::int64_t kLargeFileLimit = 10487560;

// Counted by the walk and the per-file step, reset by the driver before every run.
struct RunStatistics {
  std::int32_t lngTotalNumFolders = 0;
  std::int32_t lngTotalNumFiles = 0;
  std::int32_t lngTotalNumNewFiles = 0;
  std::int32_t lngTotalNumModifiedFiles = 0;
  std::int32_t lngTotalNumFilesCopied = 0;
  std::int32_t lngTotalNumCopyErrors = 0;
  // Bytes. Sizes are added as exact 64-bit values, so totals stay exact up to 2^53.
  double dblTotalFilesize = 0;
  std::int32_t systemFilesSkipped = 0;  // large system and swap files, never copied
  // Previous copies moved into the target's versions folder, and the run folders
  // there removed as older than kept; keepsVersions: the run keeps them at all.
  bool keepsVersions = false;
  std::int32_t previousCopiesKept = 0;
  std::int32_t versionRunsRemoved = 0;
};

// How far a copying run has come beyond its statistics, for the progress line
// and the time left; set by the walk.
struct RunProgress {
  std::int64_t startedMs = 0;         // the clock's steady milliseconds when the walk began
  std::int64_t bytesOfFileSoFar = 0;  // of the copy under way
  // What the run will copy, once the reading beside the walk has added it up.
  bool totalsKnown = false;
  std::int64_t filesToCopy = 0;
  std::int64_t bytesToCopy = 0;
};

// A file the run copied, for a verifying run's read-back: both paths and the
// source's size and time as it was copied.
struct CopiedFile {
  std::string source;
  std::string target;
  std::int64_t size = 0;
  timespec modified{};
};

struct RunState {
  Operation intOperation = Operation::None;
  bool blnListFolders = false;      // intOperation is list-folders
  bool blnBackupOperation = false;  // back-up-all or back-up-new-and-modified
  bool blnSubfoldersExist = false;  // the source folder has a subfolder
  bool blnStop = false;             // the run is to end; set by cancel and by the walk
  bool blnDisplayingSummary = false;
  bool blnSuppressDetailedReports = false;  // Continue on the report window may change it
  std::string strWindowCaption;             // the operation's caption; titles its messages
  bool blnScheduledTask = false;            // true only during an unattended run
  bool blnFileExists = false;               // result of the check-for-file pass
  bool blnPausedAfterFirstCopy = false;
  // Set by the report window when its text has passed the cap, cleared when the
  // text box was emptied and at the start of a run; the walk reads it.
  bool blnReportBufferFull = false;
  // True while a pause waits for Continue; the walk sets it around its questions.
  bool blnPaused = false;

  // The skip list split at commas for the run under way.
  std::vector<std::string> strExcludedFilepaths;
  std::int16_t intNumExcludedFilepaths = 0;

  RunStatistics stats;
  RunProgress progress;

  // A verifying back-up reads every copy back once the run's flush is done
  // (engine/CopyVerification.h); the walk collects the copies it made here.
  bool blnVerify = false;
  std::vector<CopiedFile> copiedFiles;
};

}  // namespace engine
