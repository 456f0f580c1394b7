// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace gui {

QRect AvailableArea(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

QRect FitWithin(const QRect& wanted, const QRect& available, const QMargins& frame) {
  if (available.isEmpty()) return wanted;
  const QRect room = available.marginsRemoved(frame);
  QRect fitted(wanted.topLeft(), wanted.size().boundedTo(room.size()));
  fitted.moveLeft(std::clamp(fitted.left(), room.left(), room.right() + 1 - fitted.width()));
  fitted.moveTop(std::clamp(fitted.top(), room.top(), room.bottom() + 1 - fitted.height()));
  return fitted;
}

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(),
                       frame.right() - inner.right(), frame.bottom() - inner.bottom());
  return known.isNull() ? kFrameAllowance : known;
}

void PlaceOnScreen(QWidget& window, const QRect& wanted) {
  const QMargins frame = FrameMargins(window);
  const QPoint corner(frame.left(), frame.top());
  const QRect fitted =
      FitWithin(QRect(wanted.topLeft() + corner, wanted.size()), AvailableArea(window), frame);
  window.move(fitted.topLeft() - corner);
  window.resize(fitted.size());
}

}  // namespace gui
