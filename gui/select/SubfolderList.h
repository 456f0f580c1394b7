// SPDX-License-Identifier: GPL-3.0-or-later
// The selection window's list: the reading of the disk (SubfolderReading),
// the entries it gives (SubfolderChoices), their boxes (SubfolderBoxes) laid
// out by SubfolderLayout, and what the window's events do to them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/select/SubfolderBoxes.h"
#include "gui/select/SubfolderChoices.h"
#include "gui/select/SubfolderLayout.h"
#include "gui/select/SubfolderReading.h"

class QCheckBox;
class QWidget;

namespace gui {

struct SelectionControls;

class SubfolderList {
 public:
  // A click on box k is handed to clicked(k); the window sees the boxes' events.
  SubfolderList(const SelectionServices& services, QWidget& window, SelectionControls& controls,
                std::function<void(int)> clicked);

  // The boxes go; the picture shows that the reading starts.
  void ShowReading();
  // Reads the disk for the entries; stops where `cancelled` turns true.
  SubfolderReading::Outcome Read(const SubfolderSelectionRequest& request, const bool& cancelled);
  const SubfolderChoices& Choices() const { return *choices_; }
  void Remove();
  // Up to `wanted` boxes, as many as the screen holds, the first entry at the top.
  void Show(int wanted);
  // As many boxes as the window's height holds, the entries in view kept in view.
  void FollowHeight();
  void Tick(int k);
  void SetAll(bool ticked);
  void ScrollTo(int first);
  const std::vector<QCheckBox*>& Boxes() const { return boxes_.Boxes(); }

 private:
  void MakeBoxes(int visible, int first);

  SelectionControls& c_;
  SubfolderLayout layout_;
  SubfolderBoxes boxes_;
  SubfolderReading reading_;
  std::unique_ptr<SubfolderChoices> choices_;
};

}  // namespace gui
