// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtEventLoop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>

namespace platform {

void QtEventLoop::ProcessEvents() {
  const auto now = std::chrono::steady_clock::now();
  if (lastProcessed_.time_since_epoch().count() != 0 && now - lastProcessed_ < interval_) return;
  lastProcessed_ = now;
  QCoreApplication::processEvents();
}

void QtEventLoop::Wait(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
  // Wakes the wait for events at the deadline when nothing else comes.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  do {
    wake.start(static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  } while (!deadline.hasExpired());
  lastProcessed_ = std::chrono::steady_clock::now();
}

void QtEventLoop::Beep() {
  QApplication::beep();
}

}  // namespace platform
