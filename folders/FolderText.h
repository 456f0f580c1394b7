// SPDX-License-Identifier: GPL-3.0-or-later
// Folder texts as the main window shows and passes them: a full path that ends
// in exactly one separator.
#pragma once

#include <string>

namespace folders {

// The path with one separator appended when it is not empty and does not end
// in one already.
std::string EnsureTrailingSeparator(const std::string& path);

}  // namespace folders
