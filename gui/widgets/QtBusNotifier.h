// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notifications for the window program, through Qt D-Bus on the
// session bus's org.freedesktop.Notifications service; the notification's
// action runs in the window's event loop.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QSet>
#include <functional>
#include <string>

#include "platform/Notifier.h"

namespace gui {

class QtBusNotifier final : public QObject, public platform::Notifier {
  Q_OBJECT

 public:
  // The bus at `address` (platform::SessionBusAddress); "" sends nothing.
  // `onAction` runs when the user takes a notification's action.
  QtBusNotifier(const std::string& address, std::function<void()> onAction);
  ~QtBusNotifier() override;

  // True once the call is on its way: its answer comes later.
  bool Notify(const platform::Notification& notification) override;

 private slots:
  void OnActionInvoked(uint id, const QString& action);

 private:
  QDBusConnection bus_;
  std::function<void()> onAction_;
  QSet<uint> sent_;  // the notifications whose action is this program's
};

}  // namespace gui
