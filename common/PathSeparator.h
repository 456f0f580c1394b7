// The path separator. The program's rules speak of "the backslash" after a folder
// name; that is the platform's separator: '/' here, '\' on Windows. Routine names
// such as EnsureTrailingBackslash keep the word.
#pragma once

namespace common {

inline constexpr char kBackslash = '/';
inline constexpr const char* kBackslashText = "/";

}  // namespace common
