// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/QtBusNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "gui/Texts.h"

namespace gui {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kConnectionName = QStringLiteral("quillmere-notifications");
const QString kDesktopEntry = QStringLiteral("local.quillmere.Quillmere");

QDBusConnection Connect(const std::string& address) {
  if (address.empty()) return QDBusConnection(QString());
  return QDBusConnection::connectToBus(QString::fromStdString(address), kConnectionName);
}

}  // namespace

QtBusNotifier::QtBusNotifier(const std::string& address, std::function<void()> onAction)
    : bus_(Connect(address)), onAction_(std::move(onAction)) {
  if (bus_.isConnected())
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(OnActionInvoked(uint, QString)));
}

QtBusNotifier::~QtBusNotifier() {
  if (bus_.isConnected()) QDBusConnection::disconnectFromBus(kConnectionName);
}

bool QtBusNotifier::Notify(const platform::Notification& notification) {
  if (!bus_.isConnected()) return false;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  const std::string body = platform::EscapeNotificationMarkup(notification.body);
  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), kDesktopEntry);
  call << QStringLiteral("Quillmere") << uint(0) << kDesktopEntry
       << QString::fromUtf8(notification.summary.c_str()) << QString::fromUtf8(body.c_str())
       << QStringList{QStringLiteral("default"), QString::fromUtf8(texts::kShowTheReport)} << hints
       << int(-1);
  // Asynchronous: a slow notification service never holds the window.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<uint> reply = *finished;
            if (reply.isValid()) sent_.insert(reply.value());
            finished->deleteLater();
          });
  return true;
}

void QtBusNotifier::OnActionInvoked(uint id, const QString& /*action*/) {
  if (sent_.contains(id) && onAction_) onAction_();
}

}  // namespace gui
