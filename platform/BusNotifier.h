// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notifications through the session bus's org.freedesktop.Notifications
// service, with libsystemd's sd-bus: for the runner, which links no Qt.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/Notifier.h"

struct sd_bus;
struct sd_bus_slot;

namespace platform {

// The notification whose action may still come, as the bus's signals tell it.
struct NotificationWait {
  std::uint32_t id = 0;  // 0: none
  std::string logPath;
  bool invoked = false;
  bool closed = false;
};

class BusNotifier final : public Notifier {
 public:
  // The bus at `address` (platform::SessionBusAddress); "" sends nothing.
  // `actionLabel` names the action that opens a notification's log, for a
  // caller that will wait for it (WaitForAction); "" offers none, so that no
  // notification offers a button that nothing answers.
  BusNotifier(const std::string& address, std::string actionLabel);
  ~BusNotifier() override;
  BusNotifier(const BusNotifier&) = delete;
  BusNotifier& operator=(const BusNotifier&) = delete;

  bool Notify(const Notification& notification) override;

  // Waits until the last notification sent with a log is closed, its action is
  // invoked, or `limit` has passed; the log's path when the action was invoked,
  // else "".
  std::string WaitForAction(std::chrono::milliseconds limit);

 private:
  void Connect(const std::string& address);

  sd_bus* bus_ = nullptr;
  sd_bus_slot* actions_ = nullptr;
  sd_bus_slot* closings_ = nullptr;
  std::string actionLabel_;
  NotificationWait wait_;
};

}  // namespace platform
