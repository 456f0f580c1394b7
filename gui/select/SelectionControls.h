// SPDX-License-Identifier: GPL-3.0-or-later
// The selection window's controls but its check boxes: the picture that holds
// the boxes (and shows the reading's progress), the scroll bar, the four
// buttons and the caption line.
#pragma once

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace gui {

struct SelectionControls {
  explicit SelectionControls(QWidget& window);

  QLabel* picSubfolders;  // holds the boxes; shows the reading's progress
  QScrollBar* vsbScrollBar;
  std::array<QPushButton*, 2> cmdSelectDeselectAllSubfolders{};  // 0 "Deselect all", 1 "Select all"
  QPushButton* cmdAccept;
  QPushButton* cmdCancel;
  QLabel* lblNumSubfolders;  // the caption line
};

// Tab runs as the window reads: down the list's boxes, then along the buttons.
void PutInTabOrder(const SelectionControls& controls, const std::vector<QCheckBox*>& boxes);

}  // namespace gui
