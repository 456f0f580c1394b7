// The copy of a file with overwrite through a temporary file beside the target;
// PosixFileSystem copies with it, and the fault seam uses it to break a copy halfway.
#pragma once

#include <cstdint>
#include <string>

#include "platform/FileSystem.h"

namespace platform {

// Makes the byte copy fail with the given errno once afterBytes bytes are written.
struct CopyInterruption {
  std::int64_t afterBytes = 0;
  int systemError = 0;
};

bool CopyThroughTemporaryFile(const std::string& source, const std::string& target, FsError& error,
                              FileStatus* copied, const CopyInterruption* interruption = nullptr);

}  // namespace platform
