// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/select/SubfolderList.h"

#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "gui/select/SelectionControls.h"
#include "platform/qt/Fonts.h"

namespace gui {

SubfolderList::SubfolderList(const SelectionServices& services, QWidget& window,
                             SelectionControls& controls, std::function<void(int)> clicked)
    : c_(controls),
      layout_(window, controls),
      boxes_(*controls.picSubfolders, window, std::move(clicked)),
      reading_(services, *controls.picSubfolders) {}

void SubfolderList::ShowReading() {
  boxes_.Remove();
  reading_.ShowStart();
  layout_.ShowReading();
}

SubfolderReading::Outcome SubfolderList::Read(const SubfolderSelectionRequest& request,
                                              const bool& cancelled) {
  return reading_.Read(request, cancelled, choices_);
}

void SubfolderList::Remove() {
  boxes_.Remove();
}

void SubfolderList::Show(int wanted) {
  MakeBoxes(layout_.SizeWindowFor(std::min(choices_->Count(), wanted)), 0);
}

void SubfolderList::FollowHeight() {
  const int count = choices_->Count();
  const int visible = layout_.BoxesThatFit(count);
  if (visible != static_cast<int>(boxes_.Boxes().size())) {
    boxes_.Remove();
    MakeBoxes(visible, std::clamp(c_.vsbScrollBar->value(), 0, std::max(0, count - visible)));
  }
  layout_.FitToWidth(boxes_);
}

void SubfolderList::MakeBoxes(int visible, int first) {
  layout_.ShowBoxes(choices_->Count(), visible, first);
  layout_.FitToWidth(boxes_);
  boxes_.Make(*choices_, visible, layout_.PictureWidth(),
              platform::FontByName(c_.cmdAccept->font(), "Arial"));
  boxes_.ScrollTo(first);
  PutInTabOrder(c_, boxes_.Boxes());
}

void SubfolderList::Tick(int k) {
  boxes_.Tick(k);
}

void SubfolderList::SetAll(bool ticked) {
  boxes_.SetAll(ticked);
}

void SubfolderList::ScrollTo(int first) {
  boxes_.ScrollTo(first);
}

}  // namespace gui
