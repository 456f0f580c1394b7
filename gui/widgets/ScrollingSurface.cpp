// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/ScrollingSurface.h"

#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace gui {

QScrollArea* PutOnScrollingSurface(QWidget& window, QSize surfaceSize) {
  const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  auto* scroll = new QScrollArea(&window);
  scroll->setObjectName(QStringLiteral("surfaceScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes from control to control
  scroll->setWidgetResizable(false);
  auto* surface = new QWidget;
  surface->setObjectName(QStringLiteral("surface"));
  surface->resize(surfaceSize);
  for (QWidget* control : controls) {
    if (control->isWindow()) continue;  // a dialog the window owns stays a window
    const bool hidden = control->isHidden();
    control->setParent(surface);
    control->setVisible(!hidden);
  }
  scroll->setWidget(surface);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  return scroll;
}

}  // namespace gui
