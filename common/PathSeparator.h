// SPDX-License-Identifier: GPL-3.0-or-later
// The path separator. The program's rules speak of "the backslash" after a folder
// name; that is the platform's separator: '/' here, '\' on Windows. Routine names
// such as EnsureTrailingSeparator keep the word.
#pragma once

namespace common {

inline constexpr char kPathSeparator = '/';
inline constexpr const char* kPathSeparatorText = "/";

}  // namespace common
