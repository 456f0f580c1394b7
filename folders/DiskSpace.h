// SPDX-License-Identifier: GPL-3.0-or-later
// Disk services: can the program write into a folder, and how much room is left.
#pragma once

#include <string>
#include <string_view>

#include "folders/Texts.h"
#include "platform/FileSystem.h"

namespace folders {

// The probe file's name: this, then six random letters or digits.
inline constexpr std::string_view kProbeNamePrefix = ".qm-write-test-";
inline constexpr const char* kProbeLine = "A line";

// Why a folder cannot be written to.
enum class WriteRefusal { None, WriteProtected, DiskFull, PermissionDenied };

struct WriteProbe {
  WriteRefusal refusal = WriteRefusal::None;
  std::string errorText;  // the system's description of the failure

  explicit operator bool() const { return refusal != WriteRefusal::None; }
  // What to tell the user: the disk is full, the user may not write there,
  // or else the caller's own text for a write-protected disk.
  std::string Says(std::string_view writeProtectedText) const;
};

// Writes a probe file in the folder: unnamed where the file system can make
// one, else of a new, unique name (created exclusively, never through a link)
// and at once deleted, so that no file of the user's is ever touched. A refusal, with the system's
// description, when that fails; none, leaving nothing behind, when the folder is writable.
WriteProbe DiskIsWriteProtected(platform::FileSystem& fs, const std::string& path);

// The bytes available to the caller and the medium's total size; false with
// the error, leaving both unchanged, when they cannot be read or the file
// system reports no blocks at all (its free space is then unknown).
bool GetFreeDiskSpace(platform::FileSystem& fs, const std::string& path, double& freeBytes,
                      double& totalBytes, platform::FsError& error);

// The free bytes as a disk-size text ("12.35 Gb"), or "" when they cannot be read.
std::string FreeSpaceText(platform::FileSystem& fs, const std::string& path);

}  // namespace folders
