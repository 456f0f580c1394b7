// SPDX-License-Identifier: GPL-3.0-or-later
// What a program writing text needs to know of a terminal.
#pragma once

namespace platform {

// Whether the descriptor is a terminal.
bool IsTerminal(int fd);

// The terminal's width in columns; 80 when it cannot be told.
int TerminalColumns(int fd);

}  // namespace platform
