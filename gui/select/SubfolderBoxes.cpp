// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/select/SubfolderBoxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

#include "gui/select/SubfolderChoices.h"
#include "gui/select/SubfolderSelectionDesign.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using namespace design::selection;

// A caption shows "&" as it is rather than as a shortcut mark.
QString BoxCaption(const std::string& entry) {
  return WidgetText(gui::ShortenEntryText(entry)).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

SubfolderBoxes::SubfolderBoxes(QLabel& picture, QObject& filter, std::function<void(int)> clicked)
    : picture_(picture), filter_(filter), clicked_(std::move(clicked)) {}

void SubfolderBoxes::Make(SubfolderChoices& choices, int visible, int width, const QFont& font) {
  choices_ = &choices;
  for (int k = 0; k < visible; ++k) {
    auto* box = new QCheckBox(&picture_);
    box->setGeometry(platform::TwipsRect(kBoxLeft, k * kBoxHeight, width - kBoxLeft, kBoxHeight));
    box->setFont(font);
    // A tick by mouse leaves the focus on the button that had it; Tab still
    // reaches the boxes for the keyboard.
    box->setFocusPolicy(Qt::TabFocus);
    box->installEventFilter(&filter_);
    QObject::connect(box, &QCheckBox::toggled, box, [this, k] { clicked_(k); });
    box->show();
    boxes_.push_back(box);
  }
  first_ = 0;
  ShowEntries();
}

void SubfolderBoxes::Remove() {
  for (QCheckBox* box : boxes_) delete box;
  boxes_.clear();
  choices_ = nullptr;
}

void SubfolderBoxes::SetWidth(int width) {
  for (QCheckBox* box : boxes_) twips::SetWidth(box, width - kBoxLeft);
}

void SubfolderBoxes::ScrollTo(int first) {
  first_ = first;
  ShowEntries();
}

void SubfolderBoxes::ShowEntries() {
  for (int k = 0; k < static_cast<int>(boxes_.size()); ++k) {
    QCheckBox* box = boxes_[static_cast<std::size_t>(k)];
    const SubfolderEntry& entry = choices_->Entry(first_ + k);
    // The entries' ticks already obey the rules.
    const QSignalBlocker quiet(box);
    box->setText(BoxCaption(entry.text));
    box->setChecked(entry.ticked);
  }
}

void SubfolderBoxes::Tick(int k) {
  QCheckBox* box = boxes_[static_cast<std::size_t>(k)];
  const bool ticked = choices_->SetTicked(first_ + k, box->isChecked());
  if (box->isChecked() != ticked) {
    const QSignalBlocker quiet(box);
    box->setChecked(ticked);
  }
}

void SubfolderBoxes::SetAll(bool ticked) {
  choices_->SetAll(ticked);
  ShowEntries();
}

}  // namespace gui
