// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/ButtonRelease.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QTimer>

namespace gui {

ButtonRelease::ButtonRelease(QObject* parent)
    : QObject(parent), ignoreReleasesTimer_(new QTimer(this)) {
  ignoreReleasesTimer_->setObjectName(QStringLiteral("ignoreReleasesTimer"));
  ignoreReleasesTimer_->setSingleShot(true);
  connect(ignoreReleasesTimer_, &QTimer::timeout, this, &ButtonRelease::StopIgnoring);
}

void ButtonRelease::Attach(QAbstractButton* button, std::function<void()> handler) {
  handlers_[button] = std::move(handler);
  button->installEventFilter(this);
}

void ButtonRelease::IgnoreReleasesFor(int milliseconds) {
  ignoring_ = true;
  ignoreReleasesTimer_->start(milliseconds);
}

void ButtonRelease::StopIgnoring() {
  ignoring_ = false;
  ignoreReleasesTimer_->stop();
}

bool ButtonRelease::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease || ignoring_) return false;
  const auto found = handlers_.find(watched);
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (found == handlers_.end() || button == nullptr || !button->isEnabled()) return false;
  // A release away from the button is the user changing their mind.
  const auto* release = static_cast<QMouseEvent*>(event);
  if (!button->rect().contains(release->position().toPoint())) return false;
  // The button must not look pressed while its handler shows a message box; the
  // handler is copied so that it survives a handler that attaches a new one.
  const std::function<void()> handler = found->second;
  button->setDown(false);
  handler();
  return false;
}

}  // namespace gui
