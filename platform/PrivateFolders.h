// SPDX-License-Identifier: GPL-3.0-or-later
// The program's folders in the user's state: made with their missing parents,
// readable by the user alone.
#pragma once

#include <string>

namespace platform {

// 0 once `folder` exists; else the errno of the level that could not be made.
int MakePrivateFolders(const std::string& folder);

}  // namespace platform
