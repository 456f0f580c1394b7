// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BusNotifier.h"

#include <systemd/sd-bus.h>

#include <cstring>
#include <utility>

namespace platform {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr const char* kDesktopEntry = "local.quillmere.Quillmere";
const std::string kReportIsIn = "\nThe report is in ";
// A notification service answers at once; one that hangs must not hold the run.
constexpr std::uint64_t kCallTimeoutMicroseconds = 5'000'000;

bool AppendRequest(sd_bus_message* call, const Notification& notification,
                   const std::string& actionLabel) {
  const bool withAction = !actionLabel.empty();
  // Where no one will answer the action, the body names the log instead.
  std::string plain = notification.body;
  if (!withAction && !notification.logPath.empty()) plain += kReportIsIn + notification.logPath;
  const std::string body = EscapeNotificationMarkup(plain);
  int r = sd_bus_message_append(call, "susss", "Quillmere", 0U, kDesktopEntry,
                                notification.summary.c_str(), body.c_str());
  if (r >= 0) {
    r = withAction ? sd_bus_message_append(call, "as", 2, "default", actionLabel.c_str())
                   : sd_bus_message_append(call, "as", 0);
  }
  if (r >= 0) r = sd_bus_message_append(call, "a{sv}", 1, "desktop-entry", "s", kDesktopEntry);
  if (r >= 0) r = sd_bus_message_append(call, "i", -1);
  return r >= 0;
}

int OnSignal(sd_bus_message* message, void* userdata, sd_bus_error* /*error*/) {
  auto& wait = *static_cast<NotificationWait*>(userdata);
  std::uint32_t id = 0;
  if (sd_bus_message_read(message, "u", &id) < 0 || id != wait.id) return 0;
  if (std::strcmp(sd_bus_message_get_member(message), "ActionInvoked") == 0)
    wait.invoked = true;
  else
    wait.closed = true;
  return 0;
}

}  // namespace

BusNotifier::BusNotifier(const std::string& address, std::string actionLabel)
    : actionLabel_(std::move(actionLabel)) {
  if (!address.empty()) Connect(address);
}

BusNotifier::~BusNotifier() {
  sd_bus_slot_unref(actions_);
  sd_bus_slot_unref(closings_);
  sd_bus_flush_close_unref(bus_);
}

void BusNotifier::Connect(const std::string& address) {
  sd_bus* bus = nullptr;
  if (sd_bus_new(&bus) < 0) return;
  if (sd_bus_set_address(bus, address.c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 ||
      sd_bus_start(bus) < 0) {
    sd_bus_unref(bus);
    return;
  }
  bus_ = bus;
  // The signals are asked for before any notification is sent, so that an
  // action taken at once is not missed.
  if (!actionLabel_.empty()) {
    sd_bus_match_signal(bus_, &actions_, kService, kPath, kInterface, "ActionInvoked", &OnSignal,
                        &wait_);
    sd_bus_match_signal(bus_, &closings_, kService, kPath, kInterface, "NotificationClosed",
                        &OnSignal, &wait_);
  }
}

bool BusNotifier::Notify(const Notification& notification) {
  if (bus_ == nullptr) return false;
  const std::string label = notification.logPath.empty() ? "" : actionLabel_;
  sd_bus_message* call = nullptr;
  sd_bus_message* reply = nullptr;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  std::uint32_t id = 0;
  bool sent = false;
  if (sd_bus_message_new_method_call(bus_, &call, kService, kPath, kInterface, "Notify") >= 0 &&
      AppendRequest(call, notification, label) &&
      sd_bus_call(bus_, call, kCallTimeoutMicroseconds, &error, &reply) >= 0 &&
      sd_bus_message_read(reply, "u", &id) >= 0) {
    sent = true;
    if (!label.empty()) wait_ = {id, notification.logPath, false, false};
  }
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
  sd_bus_message_unref(call);
  return sent;
}

std::string BusNotifier::WaitForAction(std::chrono::milliseconds limit) {
  if (bus_ == nullptr || wait_.id == 0) return "";
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + limit;
  while (!wait_.invoked && !wait_.closed) {
    const int processed = sd_bus_process(bus_, nullptr);
    if (processed < 0) break;
    if (processed > 0) continue;
    const Clock::time_point now = Clock::now();
    if (now >= deadline) break;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - now);
    if (sd_bus_wait(bus_, static_cast<std::uint64_t>(left.count())) < 0) break;
  }
  return wait_.invoked ? wait_.logPath : "";
}

}  // namespace platform
