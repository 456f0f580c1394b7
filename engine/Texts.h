// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the engine shows that are not the catalogue's: the operation
// buttons' captions and their first checks, the driver's messages, the
// progress labels, the report's per-file and per-folder lines, its folder
// notes and summaries, and the walk's failures. Leading blanks that indent a
// report line stay with the code that writes the line; blanks inside a
// sentence are the report's own layout.
#pragma once

#include <string>

namespace engine {

// --- The operation buttons and their first checks ---
inline constexpr const char* kListFoldersCaption = "List included subfolders";
inline constexpr const char* kCheckBackupStateCaption = "Check backup state";
inline constexpr const char* kBackupAllFilesCaption = "Back up all files in setup";
inline constexpr const char* kBackupModifiedFilesCaption = "Back up new and modified";
inline constexpr const char* kSourceNotSpecified =
    "The source disk or folder must first be specified.";
inline constexpr const char* kTargetNotSpecified =
    "The target disk or folder must first be specified.";

// --- The driver's checks and steps ---
// The title of the question whether to make a missing target folder.
inline constexpr const char* kCreateFolderTitle = "Create folder";
inline const std::string kCannotCreateTargetFolder = "Cannot create the target folder.";
inline const std::string kNothingToDoLines[] = {"Files in the source folder are excluded,",
                                                "and no subfolders are included,",
                                                "so there is nothing to do!"};
inline const std::string kCheckingFileExistence = "Now checking for file existence ...";
inline const std::string kCountingFilesAndFolders = "Counting files and folders";
inline const std::string kCountingFilesAndFoldersNow = "Now counting files and folders ...";
inline std::string WithFileExtension(const std::string& extension) {
  return " with file extension '" + extension + "'";
}
inline const std::string kCopiesNotFlushed =
    "Could not finish writing the copies to the target disk: ";
inline std::string TargetInUse(const std::string& target, const std::string& process) {
  return "The target folder " + target + " is in use by another backup run" + process + ".";
}
inline std::string HeldByProcess(long process) {
  return " (process " + std::to_string(process) + ")";
}
inline const std::string kTryAgainLater = "Try again when that run has ended.";
// A target folder that is not on the disk its back-up is meant for: where it
// is now, where it is meant to be, and the question whether to go on.
inline std::string TargetFolderIsOn(const std::string& target, const std::string& current,
                                    bool missing) {
  return missing ? "The target folder " + target +
                       " does not exist, and the folder it would be made in is on the disk "
                       "mounted at " +
                       current + "."
                 : "The target folder " + target + " is on the disk mounted at " + current + ".";
}
inline std::string LastBackupWentTo(const std::string& mountPoint, const std::string& source) {
  return "Its last backup went to the disk mounted at " + mountPoint +
         (source.empty() ? "" : " (" + source + ")") + ".";
}
inline std::string FstabMountsThere(const std::string& mountPoint, const std::string& source) {
  return "The system's file-system table (/etc/fstab) mounts " + source + " at " + mountPoint +
         ", and nothing is mounted there now.";
}
inline const std::string kBackupWouldMissTheDisk =
    "If that disk is not mounted, a backup now would fill the disk beneath it instead.";
inline std::string BackUpThereAnyway(const std::string& current) {
  return "Back up to the disk at " + current + " anyway?";
}
// The check of a target folder found on another disk runs, and its report says so first.
inline std::string CheckComparesWithDiskAt(const std::string& current,
                                           const std::string& expected) {
  return "Note: the target folder is on the disk mounted at " + current + ", not at " + expected +
         " where its backup is meant to be; this check compares with what " + current + " holds.";
}

// --- The progress labels ---
inline const std::string kFileNowBeingCopied = "File now being copied: ";
inline const std::string kSourceFolderLabel = "Source folder: ";
inline const std::string kTargetFolderLabel = "Target folder:  ";
inline std::string CopiedSoFar(const std::string& bytes, const std::string& files, bool one) {
  return "Copied: " + bytes + " in " + files + " file" + (one ? "" : "s");
}
// The line added below them: how far a copying run has come, and how long it
// has taken and will take.
inline std::string ProgressSoFar(const std::string& files, const std::string& bytes,
                                 const std::string& elapsed) {
  return "Done: " + files + " files, " + bytes + "   Elapsed: " + elapsed;
}
inline std::string ProgressOfTotal(const std::string& files, const std::string& filesTotal,
                                   const std::string& bytes, const std::string& bytesTotal,
                                   const std::string& elapsed, const std::string& left) {
  return "Done: " + files + " of " + filesTotal + " files, " + bytes + " of " + bytesTotal +
         "   Elapsed: " + elapsed + (left.empty() ? "" : "   Time left: about " + left);
}

// --- The source file listing: the pause button's caption while it is made (the
// report window pauses on a press of its button only under this caption) ---
inline const std::string kPauseButtonCaption = "Pause";

// --- The pause after the first copying folder ---
inline const std::string kSourceDiskOrFolder = "Source disk or folder: ";
inline const std::string kTargetDiskOrFolder = "Target disk or folder: ";

// --- The folder lines and notes ---
inline const std::string kSourceMarker = "{source folder}";
inline const std::string kUnknownFilesIn = "    ? files  in ";
inline const std::string kOneFileIn = "    1 file  in ";
inline const std::string kFilesIn = " files in ";
inline std::string ModifiedAndNewFiles(const std::string& modified, const std::string& modifiedS,
                                       const std::string& added, const std::string& addedS) {
  return "  " + modified + " modified file" + modifiedS + " and " + added + " file" + addedS;
}
inline const std::string kNotPreviouslyBackedUpEnd = " not previously backed up.  ";
inline const std::string kNotBackedUpEnd = " not backed up.  ";
inline const std::string kCopiedAfterCount = "  Copied.";
inline const std::string kBothCopiedAfterCount = "  Both copied.";
inline const std::string kAllCopiedAfterCount = "  All copied.";
inline const std::string kNoneCopied = "  None copied.";
inline const std::string kOnlyOneFileCopied = "  Only one file copied.";
inline std::string OnlySomeFilesCopied(const std::string& n) {
  return "  Only " + n + " files copied.";
}
inline const std::string kNeitherPreviouslyBackedUp = "  Neither previously backed up.  ";
inline const std::string kNonePreviouslyBackedUp = "  None previously backed up.  ";
inline const std::string kAllAreModifiedBeforeCopies = "  All are modified.  ";
inline const std::string kCopied = "Copied.";
inline const std::string kBothCopied = "Both copied.";
inline const std::string kAllCopied = "All Copied.";
inline const std::string kOneFileCopied = "One file copied.";
inline std::string FilesCopied(const std::string& n) {
  return n + " files copied.";
}
inline const std::string kNeitherAreBackedUp = "  Neither are backed up.";
inline const std::string kNoneAreBackedUp = "  None are backed up.";
inline const std::string kBothAreModified = "  Both are modified.";
inline const std::string kAllAreModified = "  All are modified.";

// --- The summaries ---
inline const std::string kNumberOfFolders = "Number of folders: ";
inline const std::string kNumberOfFiles = "Number of files: ";
inline const std::string kSumOfFileSizes = "Sum of file sizes: ";
inline const std::string kNonEmptyFoldersAccessed = "Number of non-empty folders accessed: ";
inline const std::string kNumberOfFilesCopied = "Number of files copied: ";
inline const std::string kNumberOfCopyErrors = "Number of errors when attempting to copy a file: ";
inline const std::string kNumberOfSystemFilesSkipped =
    "Number of large system and swap files not copied: ";
inline const std::string kSumOfSizesCopied = "Sum of sizes of files copied: ";
inline std::string ForFilesNewOrModified(const std::string& since) {
  return "For files new or modified " + since + ":";
}
inline const std::string kNumberOfModifiedFiles = "Number of modified files: ";
inline const std::string kNotPreviouslyBackedUpCount = "Number of files not previously backed up: ";
inline const std::string kModifiedOrNotPreviouslyBackedUpCount =
    "Number of files modified or not previously backed up: ";
inline const std::string kNotBackedUpCount = "Number of files not backed up: ";
inline const std::string kAllFilesBackedUp = "All files backed up.";
inline const std::string kModifiedOrNotBackedUpCount =
    "Number of files modified or not backed up: ";
inline const std::string kUnreadFolders = "Number of folders that could not be read: ";
// After a file line's path: a source link that leads nowhere, skipped, not an error.
inline const std::string kLinkPointsNowhere = "(a link that points nowhere)";
inline const std::string kVersionsNameLeftOut =
    "(left out: the target keeps its previous copies under this name)";
// Before the path of a previous copy replaced without being kept, at a run's end.
inline const std::string kPreviousCopyNotKept = "Previous copy not kept in the versions folder:";
// An included-subfolder name of the setup file that was left out, before the summary.
inline std::string IncludedNameLeftOut(const std::string& name, const std::string& reason) {
  return "Included subfolder \"" + name + "\" left out: " + reason + ".";
}

// --- The walk's failures ---
inline const std::string kErrorPrefix = "Error: ";
inline const std::string kInvalidCharacterInPath =
    "Possibly the filepath contains an invalid character:";
inline const std::string kRenameOrDeleteFile = "You may wish to rename or to delete this file.";
inline const std::string kTargetDriveFull = "The target drive is full.";
inline const std::string kTargetDriveFullLines[] = {
    "The target drive is full, so this backup operation", "must be terminated."};
inline const std::string kInsufficientSpace =
    "Insufficient space on the target drive for this file.";
inline const std::string kCannotWrite = "Cannot write ";
inline std::string NameNotAccepted(const std::string& error) {
  return "The target does not accept this name (" + error + ").";
}
inline const std::string kTargetIsALink =
    "It is a symbolic link: nothing is written through a link in the target.";
inline std::string CaseTwinReason(const std::string& twin) {
  return "The target cannot hold this name beside " + twin + ": the names differ only in case.";
}
inline const std::string kChangedWhileCopiedLine =
    "  changed while it was being copied; not backed up";
inline const std::string kChangedWhileCopied =
    "It changed while it was being copied; not backed up.";
inline const std::string kTimesNotKept =
    "The target's file system does not keep the files' modification times, so every back-up "
    "will copy these files again.";
// A verifying back-up's read-back of its copies.
inline std::string CopyDiffersFromSource(const std::string& copy) {
  return "      The copy does not match its source: " + copy +
         " (it will be copied again by the next back-up)";
}
inline std::string CopyDiffersNotDated(const std::string& copy, const std::string& error) {
  return "      The copy does not match its source: " + copy +
         " (and it could not be marked to be copied again: " + error + ")";
}
inline std::string CopyNotVerified(const std::string& file, const std::string& error) {
  return "      Could not read back to verify: " + file + ": " + error;
}
inline const std::string kCopiesReadBack = "Copies read back and compared with their sources: ";
// The comparison of a whole target with its source.
inline const std::string kCopyDiffers = "differs from its source: ";
inline std::string CouldNotCompare(const std::string& path, const std::string& error) {
  return "could not be compared: " + path + ": " + error;
}
inline const std::string kFlushedEachCopy =
    "Each copy was written through to the target disk before it took its name, since the "
    "target is a USB or network file system that a flush of the whole disk does not reach.";
inline const std::string kRemovedLeftover = "Removed an unfinished copy left by an earlier run: ";
// Before the path of a run folder of kept previous copies removed because a
// copy would not fit on the target otherwise, or that could not be removed.
inline const std::string kVersionsRemovedForRoom =
    "Removed to make room for the copies, the oldest previous copies kept: ";
inline const std::string kVersionsNotRemovedForRoom =
    "Cannot remove, to make room, the previous copies kept in: ";
// Before the path of the file whose previous copy a stopped run left under a
// temporary name.
inline const std::string kKeptLeftover =
    "Moved into the versions folder the previous copy that a stopped run left of: ";
inline const std::string kLeftoverNotRemoved =
    "Cannot remove the unfinished copy left by an earlier run: ";

// --- The run log ---
inline std::string WholeReportIn(const std::string& logPath) {
  return "The whole report is in " + logPath;
}
inline const std::string kCannotMakeFolder = "cannot make the folder ";
// At the end of a window's report whose log does not hold it.
inline std::string RunLogNotWritten(const std::string& logPath, const std::string& reason) {
  return "The run log " + logPath + " could not be written: " + reason + ".";
}
inline std::string RunLogNotMade(const std::string& folder, const std::string& reason) {
  return "No run log could be made in " + folder + ": " + reason + ".";
}
inline const std::string kNoRunLogFolder =
    "No run log could be made: there is no state folder ($XDG_STATE_HOME or $HOME).";

// --- The end of a run told, and a missed back-up ---
inline const std::string kNothingToCopy = "Nothing to copy";
inline const std::string kRefusedPrefix = "Refused: ";
inline const std::string kStoppedPrefix = "Stopped: ";
inline std::string FilesCount(const std::string& number, bool one) {
  return number + (one ? " file" : " files");
}
inline std::string ErrorsCount(const std::string& number, bool one) {
  return number + (one ? " error" : " errors");
}
inline const std::string kCopiedSuffix = " copied";
inline const std::string kToCopySuffix = " to copy";
inline std::string RunFromTo(const std::string& caption, const std::string& source,
                             const std::string& target) {
  return caption + "\n" + source + " to " + target;
}
inline std::string NoBackupFor(int days) {
  return "No back-up for " + std::to_string(days) + (days == 1 ? " day" : " days");
}
inline const std::string kNoBackupYet = "No back-up has succeeded yet";
inline std::string LastBackupDaysAgo(const std::string& target, int days) {
  return "The last back-up to " + target + " was " + std::to_string(days) +
         (days == 1 ? " day ago." : " days ago.");
}
inline std::string NoBackupSucceededTo(const std::string& target) {
  return "No back-up to " + target + " has succeeded yet.";
}
inline const std::string kTargetNotThere = "The target folder is not there now.";

// --- A run log's opening and closing lines ---
inline std::string RunLogOpening(const std::string& time) {
  return "Run started " + time;
}
inline const std::string kLogSourceFolder = "  Source folder: ";
inline const std::string kLogTargetFolder = "  Target folder: ";
inline const std::string kLogIncludedFolders = "  Included subfolders: ";
inline const std::string kLogIncludeSubfolders = "  Include all subfolders: ";
inline const std::string kLogExcludeSourceFiles = "  Exclude files in the source folder: ";
inline const std::string kLogFileExtension = "  File extension: ";
inline const std::string kLogSkipList = "  Skipped paths: ";
inline const std::string kLogModifiedSince = "  Modified since: ";
inline const std::string kLogSummaryOnly = "  Summary only: ";
inline std::string RunLogClosing(const std::string& time, const std::string& duration) {
  return "Run ended " + time + ", after " + duration;
}

// Why a back-up holds off the computer's sleep, as logind shows it: before the target.
inline constexpr const char* kBackingUpTo = "Backing up to ";

}  // namespace engine
