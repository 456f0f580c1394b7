// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrivateFolders.h"

#include <sys/stat.h>

#include <cerrno>

namespace platform {

int MakePrivateFolders(const std::string& folder) {
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at != folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

}  // namespace platform
