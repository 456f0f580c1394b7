// SPDX-License-Identifier: GPL-3.0-or-later
// Disk services: can the program write into a folder, and how much room is left.
#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace folders {

inline constexpr const char* kProbeFileName = "klasdjfdskjfkjkwjkweoewiroew.txt";
inline constexpr const char* kProbeLine = "A line";

// Writes and at once deletes the probe file in the folder. True (with the
// system's description in errorText) when that fails; false, leaving nothing
// behind, when the folder is writable.
bool DiskIsWriteProtected(platform::FileSystem& fs, const std::string& path,
                          std::string& errorText);

// The bytes available to the caller and the medium's total size; false with
// the error, leaving both unchanged, when they cannot be read.
bool GetFreeDiskSpace(platform::FileSystem& fs, const std::string& path, double& freeBytes,
                      double& totalBytes, platform::FsError& error);

// The free bytes as a disk-size text ("12.35 Gb"), or "" when they cannot be read.
std::string FreeSpaceText(platform::FileSystem& fs, const std::string& path);

}  // namespace folders
