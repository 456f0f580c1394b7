// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtEventLoop.h"

#include <QApplication>

namespace platform {

void QtEventLoop::ProcessEvents() {
  const auto now = std::chrono::steady_clock::now();
  if (lastProcessed_.time_since_epoch().count() != 0 && now - lastProcessed_ < interval_) return;
  lastProcessed_ = now;
  QCoreApplication::processEvents();
}

void QtEventLoop::Beep() {
  QApplication::beep();
}

}  // namespace platform
