// SPDX-License-Identifier: GPL-3.0-or-later
// The line break of the program's texts: report and message texts are built with
// CR LF so that every length the rules measure comes out as they intend; what
// reaches a widget or the clipboard gets LF (platform/qt/WidgetText.h).
#pragma once

namespace common {

inline constexpr const char* kCrLf = "\r\n";

}  // namespace common
