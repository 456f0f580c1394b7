// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrashFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {

std::string DataHome() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    const passwd* entry = getpwuid(getuid());
    home = entry != nullptr ? entry->pw_dir : nullptr;
  }
  return home != nullptr && *home != '\0' ? std::string(home) + "/.local/share" : "";
}

}  // namespace

std::string UserTrashFolder() {
  std::string data = DataHome();
  while (data.size() > 1 && data.back() == '/') data.pop_back();
  return data.empty() ? "" : data + "/Trash";
}

}  // namespace platform
