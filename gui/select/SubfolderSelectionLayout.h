// The selection window's design sizes in twips, shared by its files.
#pragma once

#include <QColor>

namespace gui {

namespace selection_layout {

inline constexpr int kPictureLeft = 200;
inline constexpr int kPictureTop = 120;
inline constexpr int kBoxLeft = 60;  // inside the picture
inline constexpr int kBoxHeight = 300;
inline constexpr int kButtonWidth = 1215;
inline constexpr int kButtonHeight = 420;
inline constexpr int kButtonGap = 150;
inline constexpr int kCaptionLineHeight = 480;  // two lines

// The window less the picture: while reading, and once the boxes are made.
inline constexpr int kWidthBesidePicture = 500;
inline constexpr int kHeightBesideReadingPicture = 1300;
inline constexpr int kHeightBesideBoxes = 1400;

// The window as the main window places it when it has its design size.
inline constexpr int kDesignWidth = 10490;
inline constexpr int kDesignHeight = 4600;

inline const QColor kLightYellow{255, 255, 192};
inline const QColor kListColour{255, 255, 255};

}  // namespace selection_layout

}  // namespace gui
