// The selection window's check boxes: one for each visible place of the list,
// each showing the entry scrolled into it; every tick, whether by a click,
// "Select all" or the scroll bar, passes the list's rules.
#pragma once

#include <functional>
#include <vector>

class QCheckBox;
class QFont;
class QLabel;
class QObject;

namespace gui {

class SubfolderChoices;

class SubfolderBoxes {
 public:
  // The boxes lie on the picture; the filter sees their events (the wheel);
  // a click on box k is handed to clicked(k), which decides whether it counts.
  SubfolderBoxes(QLabel& picture, QObject& filter, std::function<void(int)> clicked);

  // `visible` boxes `width` twips wide for the entries, the first at the top.
  void Make(SubfolderChoices& choices, int visible, int width, const QFont& font);
  void Remove();
  void SetWidth(int width);
  // The entry shown in the top box.
  void ScrollTo(int first);
  // The click on box k as the list's rules take it.
  void Tick(int k);
  // Every entry ticked or cleared, as the rules allow.
  void SetAll(bool ticked);
  const std::vector<QCheckBox*>& Boxes() const { return boxes_; }

 private:
  void ShowEntries();

  QLabel& picture_;
  QObject& filter_;
  std::function<void(int)> clicked_;
  SubfolderChoices* choices_ = nullptr;
  std::vector<QCheckBox*> boxes_;
  int first_ = 0;
};

}  // namespace gui
