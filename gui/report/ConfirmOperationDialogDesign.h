// The confirm dialog's design: its size and where its controls lie, in twips.
#pragma once

namespace gui::confirm_design {

struct Place {
  int left, top, width, height;
};

inline constexpr int kWidth = 6500, kHeight = 1500;
inline constexpr Place kDescr{240, 105, 7110, 645};
inline constexpr Place kPerformOperation{240, 840, 1995, 435};
inline constexpr Place kYes{2220, 855, 750, 330};
inline constexpr Place kNo{3060, 855, 750, 330};
inline constexpr int kDescrRightMargin = 100;  // the description ends this far from the edge

}  // namespace gui::confirm_design
