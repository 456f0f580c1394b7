// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/FocusFollowsMouse.h"

#include <QAbstractButton>
#include <QEvent>

#include "gui/widgets/FormRoutines.h"

namespace gui {

void FocusFollowsMouse::Add(QAbstractButton* button) {
  button->installEventFilter(this);
}

bool FocusFollowsMouse::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter)
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) FocusIfPossible(button);
  return false;
}

}  // namespace gui
