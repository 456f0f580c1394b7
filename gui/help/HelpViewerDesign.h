// The help viewer's design in twips, in the style of the main window's design
// grid: its least size, the text's margins and the Close button below it, and
// where it opens over its owner.
#pragma once

namespace gui::design::help {

inline constexpr int kMinimumWidth = 4000;
inline constexpr int kMinimumHeight = 3000;
inline constexpr int kTextMargin = 105;  // from the window's left and top edges
// The text box is this much narrower and lower than the window.
inline constexpr int kTextWidthLess = 320, kTextHeightLess = 1200;
inline constexpr int kCloseWidth = 1215, kCloseHeight = 375;
inline constexpr int kCloseBelowText = 100;
// Over the owner: this far below its top and in from its sides.
inline constexpr int kBelowOwnerTop = 380, kInsideOwnerLeft = 100;
inline constexpr int kNarrowerThanOwner = 200, kLowerThanOwner = 480;
inline constexpr double kFontPoints = 9.75;

}  // namespace gui::design::help
