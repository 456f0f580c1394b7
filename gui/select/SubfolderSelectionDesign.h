// The selection window's design: its sizes in twips and its colours, shared by
// its files, in the style of the main window's design grid.
#pragma once

#include <QColor>

namespace gui::design::selection {

inline constexpr int kPictureLeft = 200;
inline constexpr int kPictureTop = 120;
inline constexpr int kBoxLeft = 60;  // inside the picture
inline constexpr int kBoxHeight = 300;
inline constexpr int kButtonWidth = 1215;
inline constexpr int kButtonHeight = 420;
inline constexpr int kButtonGap = 150;
inline constexpr int kCaptionLineHeight = 480;  // two lines
// The buttons' row lies this far above the window's bottom, less a button.
inline constexpr int kButtonsAboveBottom = 700;
// The caption line ends this far short of the window's right edge, less the
// Accept and Cancel buttons.
inline constexpr int kCaptionRightMargin = 600;
// The scroll bar lies this far from the window's right edge.
inline constexpr int kScrollBarRightMargin = 300;

// The window less the picture: while reading, and once the boxes are made.
inline constexpr int kWidthBesidePicture = 500;
inline constexpr int kHeightBesideReadingPicture = 1300;
inline constexpr int kHeightBesideBoxes = 1400;

// The window as the main window places it when it has its design size.
inline constexpr int kDesignWidth = 10490;
inline constexpr int kDesignHeight = 4600;

inline const QColor kLightYellow{255, 255, 192};
inline const QColor kListColour{255, 255, 255};

}  // namespace gui::design::selection
