// SPDX-License-Identifier: GPL-3.0-or-later
// The selection window's layout in twips: the picture with its boxes and the
// scroll bar, the buttons along the bottom and the caption line between. The
// list follows the window's height: a taller window shows more boxes, a
// shorter one fewer, and the window is kept within the screen.
#pragma once

class QWidget;

namespace gui {

class SubfolderBoxes;
struct SelectionControls;

class SubfolderLayout {
 public:
  SubfolderLayout(QWidget& window, SelectionControls& controls);

  // While the disk is read: the picture takes the window less its margins.
  void ShowReading();
  // The window's height for `wanted` boxes, within the screen; gives the boxes
  // that the height holds (at least one).
  int SizeWindowFor(int wanted);
  // The boxes that the window's present height holds for `count` entries.
  int BoxesThatFit(int count) const;
  // The picture for `visible` of `count` entries, the first shown being
  // `first`; the scroll bar is shown when they do not all fit.
  void ShowBoxes(int count, int visible, int first);
  // The picture, scroll bar, boxes and buttons to the window's width.
  void FitToWidth(SubfolderBoxes& boxes);
  int PictureWidth() const;  // the window width less the margins and any scroll bar

 private:
  void ArrangeControls();

  QWidget& window_;
  SelectionControls& c_;
};

}  // namespace gui
