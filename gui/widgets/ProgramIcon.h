// SPDX-License-Identifier: GPL-3.0-or-later
// How the desktop knows the program: its application id, which names its
// desktop entry and its icon, and the icon itself.
#pragma once

#include <QIcon>

namespace gui {

// Reverse-DNS under a special-use domain that claims no web address.
inline constexpr const char* kApplicationId = "local.quillmere.Quillmere";

// The icon theme's icon of that name when the program is installed where the
// desktop looks; else the icon files beside the program or in its installation.
QIcon ProgramIcon();

}  // namespace gui
