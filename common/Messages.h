// SPDX-License-Identifier: GPL-3.0-or-later
// Named ids of the program texts in qmb.dat. The numbers are the file's keys
// and never change; the names say what each text is.
#pragma once

namespace msg {

// Identity and folders
inline constexpr int kProgramName = 1;
inline constexpr int kPublisherName = 310;
inline constexpr int kRecordKeyPath = 388;
inline constexpr int kPreviousRunValueName = 389;
inline constexpr int kWebAddress = 122;
inline constexpr int kIntroduction = 352;

// Choosing the source and the target
inline constexpr int kChooseSourceFolder = 22;
inline constexpr int kChooseTargetFolder = 23;
inline constexpr int kSourceIsTarget = 24;
inline constexpr int kSourceInsideTarget = 25;
inline constexpr int kTargetIsSource = 27;
inline constexpr int kTargetHoldsSource = 28;
inline constexpr int kTargetDiskWriteProtected = 405;

// Source and target displays
inline constexpr int kListIncludedSubfolders = 19;
inline constexpr int kListFilesInSource = 21;
inline constexpr int kTargetFolderIsEmpty = 157;
inline constexpr int kCannotReadFreeSpaceOn = 158;
inline constexpr int kFreeSpaceOn = 159;
inline constexpr int kTargetNotAvailable = 59;
inline constexpr int kCannotAccess = 79;
inline constexpr int kAskClearTarget = 82;

// Creating a target subfolder
inline constexpr int kNameOfNewFolderIn = 374;
inline constexpr int kAlreadyExists = 375;
inline constexpr int kHasBeenCreated = 376;
inline constexpr int kCannotCreateFolder = 377;
inline constexpr int kUseAsTarget = 378;
inline constexpr int kAFileNamed = 386;
inline constexpr int kAlreadyExistsIn = 387;

// Operations
inline constexpr int kError = 31;
inline constexpr int kTargetEmptyUseBackupAll = 32;
inline constexpr int kSourceNotFound = 36;
inline constexpr int kAskClearSource = 81;
inline constexpr int kTargetDoesNotExist = 43;
inline constexpr int kAskCreateTargetNow = 403;
inline constexpr int kSourceIsEmpty = 37;
inline constexpr int kNothingToDo = 38;
inline constexpr int kNoFilePassesFilters = 40;
inline constexpr int kTargetNotWritable = 406;
inline constexpr int kPause = 44;
inline constexpr int kSourceFolderWord = 45;
inline constexpr int kOperationCancelled = 49;
inline constexpr int kClose = 58;

// Folder walk and copying
inline constexpr int kCountingFiles = 60;
inline constexpr int kFirstFilesCopied = 391;
inline constexpr int kPressContinueOrCancel = 392;
inline constexpr int kNotEnoughFreeSpace = 62;
inline constexpr int kBytes = 152;
inline constexpr int kErrorsSoFar = 63;
inline constexpr int kAskStopOperation = 64;
inline constexpr int kNewMark = 65;
inline constexpr int kModifiedMark = 66;
inline constexpr int kFileCouldNotBeCopied = 80;
inline constexpr int kProblemDuringBackup = 83;
inline constexpr int kNotCopiedSwapFile = 164;
inline constexpr int kNotCopiedSystemFile = 390;
inline constexpr int kCannotCreateTargetFolderTitle = 165;
inline constexpr int kTargetFolderNotCreatedText = 166;
inline constexpr int kTargetFolderNotCreated = 167;
inline constexpr int kCopyFailed = 172;
inline constexpr int kAccessDeniedOrInUse = 346;
inline constexpr int kFileNotFound = 347;

// Listing the source folder's files
inline constexpr int kSourceHoldsNoFiles = 379;
inline constexpr int kFilesInSourceFolder = 380;
inline constexpr int kFilesIn = 381;
inline constexpr int kOneFile = 382;
inline constexpr int kNumberOfFiles = 383;  // "999" stands for the grouped count
inline constexpr int kTotalSize = 384;
inline constexpr int kSourceFilesExcluded = 385;

// Report window and summaries
inline constexpr int kCopyToClipboard = 112;
inline constexpr int kCopySelectionToClipboard = 113;
inline constexpr int kFreeSpaceOnTarget = 168;

// Confirming an operation
inline constexpr int kAskBackUpFile = 134;
inline constexpr int kAskBackUpFiles = 135;

// Setup list, setup files and help
inline constexpr int kAtAnyTime = 353;
inline constexpr int kInLast2Days = 356;
inline constexpr int kInLastWeek = 357;
inline constexpr int kInLast2Weeks = 358;
inline constexpr int kLoadSetupTitle = 114;
inline constexpr int kSaveSetupTitle = 117;
inline constexpr int kSetupFilesFilterName = 118;
inline constexpr int kSetupFileNotRead = 115;
inline constexpr int kSetupFileEndedEarly = 348;
inline constexpr int kSettingsReadApplied = 349;
inline constexpr int kSetupForNextRunNotSaved = 116;
inline constexpr int kAskReplaceSetupFile = 119;
inline constexpr int kSetupFileExists = 120;
inline constexpr int kSetupNotSavedIn = 121;
inline constexpr int kHelpTitle = 72;

}  // namespace msg
