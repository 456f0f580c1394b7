// SPDX-License-Identifier: GPL-3.0-or-later
// One value of a small INI settings file, read without Qt, so that the runner
// reads the settings the window program keeps.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The value of `key` in `[group]` of the file at `path`, blanks around it and a
// pair of double quotes taken off; nothing when the file, the group or the key
// is not there.
std::optional<std::string> IniValue(const std::string& path, const std::string& group,
                                    const std::string& key);

}  // namespace platform
