// SPDX-License-Identifier: GPL-3.0-or-later
// Gives a button the keyboard focus when the mouse pointer moves over it (a
// disabled button gets no mouse movement, so it is never focused this way).
#pragma once

#include <QObject>

class QAbstractButton;

namespace gui {

class FocusFollowsMouse final : public QObject {
  Q_OBJECT

 public:
  explicit FocusFollowsMouse(QObject* parent) : QObject(parent) {}

  void Add(QAbstractButton* button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace gui
