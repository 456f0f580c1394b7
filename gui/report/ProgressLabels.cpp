// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ProgressLabels.h"

#include <QLabel>
#include <QTimer>

#include "engine/ProgressLabels.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

// Label texts change per file; the widgets show the latest at most as often
// as the engine makes them.
constexpr int kFlushMs = static_cast<int>(engine::kProgressLabelMs);

}  // namespace

ProgressLabels::ProgressLabels(QObject* parent, const std::array<QLabel*, 7>& widgets)
    : QObject(parent), widgets_(widgets), flushTimer_(new QTimer(this)) {
  flushTimer_->setSingleShot(true);
  connect(flushTimer_, &QTimer::timeout, this, &ProgressLabels::Flush);
}

void ProgressLabels::SetText(engine::ReportLabel label, const std::string& text) {
  Shown& shown = shown_[Index(label)];
  if (shown.text == text && !shown.pending) return;
  shown.text = text;
  shown.pending = true;
  if (!sinceFlush_.isValid() || sinceFlush_.elapsed() >= kFlushMs) {
    Flush();
  } else if (!flushTimer_->isActive()) {
    flushTimer_->start(kFlushMs - static_cast<int>(sinceFlush_.elapsed()));
  }
}

std::string ProgressLabels::Text(engine::ReportLabel label) const {
  return shown_[Index(label)].text;
}

void ProgressLabels::SetVisible(engine::ReportLabel label, bool visible) {
  // Asked after every copied file: only a change of visibility needs the labels
  // brought up to date at once.
  QLabel* widget = widgets_[Index(label)];
  if (widget->isHidden() != visible) return;
  Flush();
  widget->setVisible(visible);
}

void ProgressLabels::Flush() {
  flushTimer_->stop();
  sinceFlush_.start();
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (!shown_[i].pending) continue;
    shown_[i].pending = false;
    // setText schedules a paint; Qt merges the paints of one pass of the loop.
    widgets_[i]->setText(WidgetText(shown_[i].text));
  }
}

void ProgressLabels::Clear() {
  for (Shown& shown : shown_) shown = Shown{"", true};
}

}  // namespace gui
