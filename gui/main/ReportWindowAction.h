// SPDX-License-Identifier: GPL-3.0-or-later
// What a notification's action does in the window program: the report window
// comes forward.
#pragma once

namespace gui {

void ShowReportWindows();

}  // namespace gui
