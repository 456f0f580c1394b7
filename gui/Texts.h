// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the windows that is not in the message catalogue: captions,
// messages and their titles, and the builders of the texts made of parts, so
// that a change of wording or a translation finds them in one place. The
// catalogue's numbered texts stay in common/qmb.dat; the texts that the
// runner shows as well live in setup/Texts.h.
#pragma once

#include <string>

#include "common/LineBreak.h"

namespace gui::texts {

using common::kCrLf;

// The folder part.
inline constexpr const char* kSelectSubfoldersCaption = "Select included subfolders";
inline constexpr const char* kCreateSubfolderCaption = "Create subfolder";
inline constexpr const char* kClearCaption = "Clear";
inline constexpr const char* kRemoveCaption = "Remove";
inline constexpr const char* kExcludeFilesCaption = "Exclude files in source folder";
inline constexpr const char* kIncludeSubfoldersOfOne = "Include all subfolders of this subfolder";
inline std::string IncludeSubfoldersOf(int included) {
  return "Include all subfolders of these " + std::to_string(included) + " subfolders";
}
inline constexpr const char* kAskNewTarget = "Do you wish to specify a new target disk or folder";
inline constexpr const char* kAskNewSource = "Do you wish to specify a new source disk or folder";
inline std::string HowToSpecifyFolder(bool source) {
  return std::string("Specify a ") + (source ? "source" : "target") +
         " folder by clicking on the '" + (source ? "Source" : "Target") + " folder' button.";
}
inline constexpr const char* kHowToSpecifyFolderTitle = "How to specify a folder";
inline constexpr const char* kErrorTitle = "Error";

// The folder displays.
inline std::string SubfolderLine(long subfolders, int included) {
  if (subfolders == 1) return "There is one subfolder";
  std::string caption = "There are " + std::to_string(subfolders) + " subfolders";
  if (included == 0) return caption + ", none selected";
  return caption + ", " + std::to_string(included) + " selected";
}
inline constexpr const char* kNoSubfolders = "There are no subfolders";
inline constexpr const char* kPermissionDenied = "Permission denied";
inline constexpr const char* kPathNotFound = "Path not found";
inline std::string TargetEmptyLine(bool wholeDisk, bool empty) {
  return std::string("The target ") + (wholeDisk ? "disk" : "folder") +
         (empty ? " is empty." : " is not empty.");
}

// "Create subfolder".
inline constexpr const char* kTargetNotSpecified = "A target folder must first be specified.";

// The options part.
inline constexpr const char* kBackupOnlyExtensionCaption = "Back up only files with extension";
inline constexpr const char* kSkipFilepathsCaption = "Skip filepaths containing:";
inline constexpr const char* kPauseAfterFirstCopyCaption =
    "Pause after first copy of files from a folder";
inline constexpr const char* kSuppressDetailedReportsCaption =
    "Suppress display of detailed report";
inline constexpr const char* kSaveSetupOnQuitCaption = "On quit save setup for next run";

// The setup files and the setup menu.
inline constexpr const char* kSetupCaption = "Setup";
inline constexpr const char* kLoadSetupCaption = "Load setup";
inline constexpr const char* kSaveSetupCaption = "Save setup";
inline constexpr const char* kClearSetupCaption = "Clear setup";
inline constexpr const char* kRestoreSetupCaption = "Restore setup";
inline constexpr const char* kNotNowCaption = "Not now";
inline constexpr const char* kSaveForNextRunCaption = "Save setup for next run";
inline constexpr const char* kSaveInSetupFileCaption = "Save setup in setup file";
inline constexpr const char* kSaveBothWaysCaption = "Save setup in both ways";
inline constexpr const char* kLoadFromLastRunCaption = "Load setup from last run";
inline constexpr const char* kLoadFromSetupFileCaption = "Load setup from setup file";
inline constexpr const char* kSetupSaved = "Setup saved";
inline constexpr const char* kWrongExtension = "Setup files must have extension 'qmb'.";
// Why the last-run setup file was not loaded, when it could be read.
inline constexpr const char* kHoldsNoSetup = "It does not hold a setup.";
inline std::string NotASetupFile(const std::string& path) {
  return path + " is not a setup file.";
}
// After the catalogue's name of setup files in the file dialogs.
inline constexpr const char* kSetupFilesFilter = " (*.qmb) | *.qmb";

// The information part and the window's frame.
inline constexpr const char* kQuitCaption = "Quit";
inline constexpr const char* kHelpCaption = "Help";
inline constexpr const char* kWarningReFilesInUse =
    "Some applications and system programs restrict access "
    "to files they are using. "
    "If possible, close any program which is using a file to be backed up "
    "before performing a backup operation.";
inline constexpr const char* kCopyrightNotice = "Copyright \u00a9 the Quillmere developers";
inline constexpr const char* kPublisher = "The Quillmere project";
inline constexpr const char* kPublisherToolTip = "Click to visit the web site";

// The shutdown after an unattended run.
// Below one empty line; counts down the seconds that are left.
inline std::string ShutdownNotice(int secondsLeft) {
  return std::string(kCrLf) + "This computer will shut down in " + std::to_string(secondsLeft) +
         (secondsLeft == 1 ? " second." : " seconds.") + kCrLf +
         "Click here to cancel the shutdown.";
}
// Once the power-off has been ordered a click can no longer cancel it.
inline const std::string kShutdownOrdered = std::string(kCrLf) +
                                            "This computer is shutting down now." + kCrLf +
                                            "It can no longer be cancelled here.";
inline const std::string kShutdownRefused =
    std::string(kCrLf) + "The system refused to shut this computer down." + kCrLf + "It stays on.";
inline constexpr const char* kShutdownCancelled = "Shutdown cancelled";
// To the logged-in users' terminals, so lines end in LF. clockTime: HH:MM:SS.
inline std::string ShutdownAnnouncement(const std::string& program, const std::string& clockTime,
                                        int seconds) {
  return program + " will power off this computer at " + clockTime + " (in " +
         std::to_string(seconds) + " seconds), after its unattended back-up.\n" +
         "To stop it, click the notice in " + program + "'s window before then.";
}

// The selection window.
inline constexpr const char* kIncludedSubfoldersCaption =
    "Select subfolders of the source folder to be INCLUDED in the backup";
inline constexpr const char* kReadingDisk = "Reading disk . . .";
inline constexpr const char* kReadingDot = " .";
inline constexpr const char* kReadErrorTitle = "Select subfolders";
inline constexpr const char* kExitOnlyByButtons =
    "Please exit this window only by clicking on 'Accept' or 'Cancel'.";
inline constexpr const char* kExitTitle = "Select Folders";
inline constexpr const char* kDeselectAllCaption = "Deselect all";
inline constexpr const char* kSelectAllCaption = "Select all";
inline constexpr const char* kAcceptCaption = "Accept";
inline constexpr const char* kCancelCaption = "Cancel";
inline constexpr const char* kNoSubfoldersSelected = "No subfolders selected.";
inline constexpr const char* kOneSubfolderSelected = "One subfolder selected.";
inline std::string AllSubfoldersSelected(int count) {
  return "All " + std::to_string(count) + " subfolders selected.";
}
inline std::string SomeSubfoldersSelected(const std::string& count, const std::string& of) {
  return count + " selected (of " + of + ").";
}
inline std::string TotalSize(bool over, const std::string& size) {
  return std::string("A total of ") + (over ? "over " : "") + size + ".";
}

// The help viewer.
inline const std::string kTooLargeHeadNote =
    std::string("NOTE: This file is too large to display entirely in this textbox.") + kCrLf +
    "To view the entire contents of the file load it into NotePad," + kCrLf +
    "WordPad or some other text editor." + kCrLf + kCrLf;
inline const std::string kTooLargeTailNote =
    std::string("NOTE: Entire contents of file have not been displayed.") + kCrLf;
inline constexpr const char* kCloseCaption = "Close";
inline std::string ReadErrorText(int number, const std::string& description) {
  return "Error " + std::to_string(number) + ".  " + description;
}
inline constexpr const char* kReadErrorTitleHelp = "Error reading file";
inline constexpr const char* kFileIsEmpty = "File is empty!";

}  // namespace gui::texts

namespace gui {

// ==== The report window, the confirm dialog and the operation buttons ====

// The report window.
inline constexpr const char* kPauseCaption = "Pause";
inline constexpr const char* kContinueCaption = "Continue";
inline constexpr const char* kCancelCaption = "Cancel operation";
inline constexpr const char* kCloseCaption = "Close";
inline constexpr const char* kCopySelectedTextCaption = "Copy selected text to clipboard";
inline constexpr const char* kCopyToClipboardCaption = "Copy to clipboard";
inline constexpr const char* kSuppressDisplayOfReportCaption = "Suppress display of report";
inline constexpr const char* kFileNowBeingCopied = "File now being copied: ";
// The walk's note while it scans a large folder, which a pause takes away.
inline constexpr const char* kCountingNote = "Counting files ... ";
inline constexpr const char* kSnipMark = "  [snip]";
inline constexpr const char* kTextBoxFull = "The textbox is full.";
inline std::string TextBoxEmptiedAfter(int seconds) {
  return "After " + std::to_string(seconds) +
         " seconds the textbox will be emptied and the report will continue.";
}

// The confirm dialog.
inline constexpr const char* kConfirmOperationTitle = "Confirm operation";
inline constexpr const char* kCheckSettingsFirst =
    "Please check the settings above carefully before proceeding.";
inline constexpr const char* kBackUpTheseFiles = "Back up these files?";
inline constexpr const char* kYesCaption = "Yes";
inline constexpr const char* kNoCaption = "No";

// The operation buttons.
inline constexpr const char* kReportScreenCaption = "Display report screen";
inline std::string BackUpAllOverEarlierCopies(const std::string& target) {
  return target +
         " has files or folders.\r\n"
         "Are you sure you wish to backup ALL files (not just modified files)?";
}
inline constexpr const char* kConfirmationTitle = "Confirmation";

// ==== end of the report window, the confirm dialog and the operation buttons ====

}  // namespace gui
