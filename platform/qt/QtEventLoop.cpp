#include "platform/qt/QtEventLoop.h"

#include <QApplication>

namespace platform {

void QtEventLoop::ProcessEvents() {
  QCoreApplication::processEvents();
}

void QtEventLoop::Beep() {
  QApplication::beep();
}

}  // namespace platform
