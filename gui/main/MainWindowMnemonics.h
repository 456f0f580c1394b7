// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's underlined letters. Every button has one: the menu's
// buttons come first, then the buttons beside it, then the check boxes and the
// boxes' labels take the letters that are left; the setup menu's two frames, which open while the
// menu is disabled, share letters with the menu but never with the controls
// beside it. Run again whenever a caption changes (the list button's offer,
// the save frame's load and save variants).
#pragma once

class QWidget;

namespace gui {

void AssignMainWindowMnemonics(QWidget& window);

}  // namespace gui
