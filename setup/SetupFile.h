// SPDX-License-Identifier: GPL-3.0-or-later
// The setup file: one setup as 11 + N lines ended by CR LF (the last-run setup
// file qmb.usr and the user's ".qmb" setup files share it), written and read back.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "setup/IncludedName.h"
#include "setup/Setup.h"

namespace setup {

inline constexpr const char* kLastRunSetupFileName = "qmb.usr";

// Results of reading besides 0 (the whole file read) and the file system's own
// numbers for a file that cannot be opened.
inline constexpr int kErrorOverflow = 6;       // a number beyond 16 bits
inline constexpr int kErrorFileTooLarge = 7;   // larger than any setup (kMaxSetupFileBytes)
inline constexpr int kErrorTypeMismatch = 13;  // a number line without a number
inline constexpr int kErrorInputPastEnd = 62;  // the file ended before its last line
inline constexpr int kErrorInvalidPropertyValue = 380;  // a value the control does not take

// Far above the largest real setup (a few kilobytes even with many included
// folders): a larger file is refused, not read whole.
inline constexpr std::size_t kMaxSetupFileBytes = 16 * 1024 * 1024;

// The lines of the file, without their line breaks.
std::vector<std::string> SetupLines(const Setup& setup);

// Writes the setup to path through a temporary file beside it that then
// replaces it, so that a failed write leaves an existing file as it was. The
// temporary file gets a name nobody can foresee and is made exclusively, so a
// link planted beside the file cannot redirect the write. A
// setup whose texts hold a line break cannot be written (it would not read back);
// nor can a read-only file be replaced. The replacement keeps the permissions of
// the file it replaces.
bool WriteSetupFile(platform::FileSystem& fs, const std::string& path, const Setup& setup,
                    platform::FsError& error);

// Reads the lines of a file's text into setup, which should hold the defaults:
// fields up to a failure are kept. Each included-subfolder name passes
// AddIncludedName, and those left out go to `dropped`, where one is given.
// Lines may end in CR LF or LF alone.
int ReadSetupText(platform::FileSystem& fs, const std::string& text, Setup& setup,
                  std::vector<DroppedName>* dropped = nullptr);

// Whether text is a setup file's: no NUL byte (a binary file), read whole
// without a failure, and its folders, where it names any, absolute paths.
// Anything else is refused as a whole rather than applied as far as it reads.
bool IsSetupText(platform::FileSystem& fs, const std::string& text);

// Reads the file at path; a file that cannot be read gives its error number and
// leaves setup as it was, and so does one larger than kMaxSetupFileBytes
// (kErrorFileTooLarge).
int ReadSetupFile(platform::FileSystem& fs, const std::string& path, Setup& setup,
                  std::vector<DroppedName>* dropped = nullptr);

}  // namespace setup
