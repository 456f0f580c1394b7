// The pop-up notice's design, in the style of the main window's design grid:
// its text's size in twips before a caller sizes it, its display time, its
// colours and font size.
#pragma once

#include <QColor>

namespace gui::design::popup {

inline constexpr int kLabelWidth = 3360, kLabelHeight = 1740;
inline constexpr int kIntervalMilliseconds = 2000;
inline const QColor kTextColour{0, 0, 192};
inline constexpr double kFontPoints = 9.75;

}  // namespace gui::design::popup
