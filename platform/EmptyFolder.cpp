// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EmptyFolder.h"

#include <unistd.h>

namespace platform {

bool RemoveEmptyFolder(const std::string& path) {
  return !path.empty() && rmdir(path.c_str()) == 0;
}

}  // namespace platform
