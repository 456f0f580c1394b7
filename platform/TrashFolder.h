// SPDX-License-Identifier: GPL-3.0-or-later
// Where the desktop keeps the user's own trash.
#pragma once

#include <string>

namespace platform {

// $XDG_DATA_HOME/Trash, else ~/.local/share/Trash; "" when neither can be found.
std::string UserTrashFolder();

}  // namespace platform
