// Why a file cannot be opened for reading, as the copy's failure report words it.
#pragma once

#include <string>

namespace platform {

inline constexpr int kOpenNoReadPermission = -2;  // EACCES, EPERM
inline constexpr int kOpenNotFound = -1;          // ENOENT, ENOTDIR

// 0 when the file opens for reading; -2 or -1 as above; otherwise the errno.
// Never blocks on a pipe.
int ErrorOnFileOpen(const std::string& path);

}  // namespace platform
