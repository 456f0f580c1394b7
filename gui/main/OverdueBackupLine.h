// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's line at start-up that says the last-run setup's back-ups
// have fallen behind: its last success is older than the settings' days.
#pragma once

#include <string>

#include "gui/main/Services.h"

class QLabel;
class QWidget;

namespace gui {

// Makes the line (lblOverdueBackup) on `window`, hidden, with the window's
// other controls, so that it lies and scrolls with them.
QLabel* MakeOverdueBackupLine(QWidget& window);
// Shows the line with its text when the back-up to `target` is overdue; it
// stays hidden otherwise.
void ShowOverdueBackup(QLabel& line, const Services& services, const std::string& target);

}  // namespace gui
