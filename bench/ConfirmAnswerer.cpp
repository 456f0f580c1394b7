// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ConfirmAnswerer.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include "gui/report/ConfirmOperationDialog.h"

namespace bench {

ConfirmAnswerer::ConfirmAnswerer() {
  QApplication::instance()->installEventFilter(this);
}

bool ConfirmAnswerer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  auto* dialog = qobject_cast<gui::ConfirmOperationDialog*>(watched);
  if (dialog == nullptr) return false;
  ++answered_;
  // Answered once its modal loop runs, as a click would be; the walk that
  // follows then runs without this filter in the way of every event.
  QMetaObject::invokeMethod(
      dialog, [dialog] { dialog->findChild<QPushButton*>("cmdYes")->click(); },
      Qt::QueuedConnection);
  QApplication::instance()->removeEventFilter(this);
  return false;
}

}  // namespace bench
