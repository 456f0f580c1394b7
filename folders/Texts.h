// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the folder services that a user reads: the parts of a
// subfolder's description in the selection window, and the title of a
// counting failure's message box.
#pragma once

#include <string>

namespace folders {

inline constexpr const char* kErrorTitle = "Error";

// Why the target folder cannot be written to, besides write protection.
inline constexpr const char* kDiskFullText = "The disk that holds the target folder is full.";
inline constexpr const char* kPermissionDeniedText =
    "You do not have permission to write to the target folder.";
// A file system that counts no blocks says nothing about its room.
inline constexpr const char* kSizeUnknown = "The file system does not tell its size.";

// "Docs {2 files and no subfolders, 1.50 Kb}": the counts, then the size.
inline constexpr const char* kNoFilesAnd = "no files and ";
inline constexpr const char* kOneFileAnd = "1 file and ";
inline constexpr const char* kFilesAnd = " files and ";  // after the grouped count
inline constexpr const char* kNoSubfoldersCount = "no subfolders";
inline constexpr const char* kOneSubfolder = "1 subfolder";
inline constexpr const char* kSubfoldersCount = " subfolders";  // after the grouped count
// Before a size counted only up to its limit.
inline constexpr const char* kOver = "over ";

}  // namespace folders
