// SPDX-License-Identifier: GPL-3.0-or-later
// A private message bus for tests (a dbus-daemon of the test's own, in the
// test's folder, killed at the end) and stand-ins on it for the desktop's
// notification service and logind, which record what they were asked.
#pragma once

#include <sys/types.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sd_bus;

namespace testing_support {

class PrivateBus {
 public:
  // Starts dbus-daemon listening in `folder`; the test fails when it cannot.
  explicit PrivateBus(const std::string& folder);
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;
  const std::string& Address() const { return address_; }

 private:
  pid_t pid_ = -1;
  std::string address_;
};

struct NotifyCall {
  std::string appName;
  std::uint32_t replacesId = 0;
  std::string icon;
  std::string summary;
  std::string body;
  std::vector<std::string> actions;
  std::string desktopEntry;  // the hint of that name
  std::int32_t timeout = 0;
  std::uint32_t id = 0;                 // the id the service gave it
  bool inhibitorsReleasedFirst = true;  // every inhibitor lock had been let go when it came
};

using InhibitCall = std::array<std::string, 4>;  // what, who, why, mode

class FakeDesktopServices {
 public:
  // Owns org.freedesktop.Notifications and org.freedesktop.login1 on the bus at
  // `address` and answers on a thread of its own; the names are owned once it returns.
  explicit FakeDesktopServices(const std::string& address);
  ~FakeDesktopServices();
  FakeDesktopServices(const FakeDesktopServices&) = delete;
  FakeDesktopServices& operator=(const FakeDesktopServices&) = delete;

  // Waits until `count` notifications have come (false after a minute).
  bool WaitForNotifications(std::size_t count);
  std::vector<NotifyCall> Notifications();
  std::vector<InhibitCall> Inhibits();
  // Whether every inhibitor lock handed out has been let go by its holder: at
  // once, or waiting for it (false after a minute). The bus daemon lets go of
  // its own copy of a lock's descriptor a moment after it has passed it on.
  bool InhibitorsReleasedNow();
  bool WaitForInhibitorsReleased();
  // The user takes the notification's action, or it closes unanswered.
  void InvokeAction(std::uint32_t id, const std::string& action);
  void Close(std::uint32_t id);

  // Called on the service's thread.
  std::uint32_t TakeNotify(NotifyCall call);
  int TakeInhibit(const InhibitCall& call);

 private:
  void Serve();
  bool ReleasedLocked(int patienceMilliseconds);

  sd_bus* bus_ = nullptr;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<NotifyCall> notifications_;
  std::vector<InhibitCall> inhibits_;
  std::vector<int> lockEnds_;  // the read end of each lock's pipe
  struct Signal {
    std::uint32_t id;
    std::string action;  // "" for NotificationClosed
  };
  std::vector<Signal> pending_;
  int wake_ = -1;  // an eventfd that wakes the service's thread
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace testing_support
