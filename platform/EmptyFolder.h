// SPDX-License-Identifier: GPL-3.0-or-later
// Removing a folder the program made, only when nothing is left in it.
#pragma once

#include <string>

namespace platform {

// rmdir: true when the folder is gone; a folder that still holds anything, or
// a link, stays.
bool RemoveEmptyFolder(const std::string& path);

}  // namespace platform
