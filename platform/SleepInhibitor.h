// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the computer from sleeping while a back-up copies: a logind inhibitor
// lock, held as long as its descriptor is open.
#pragma once

#include <string>

namespace platform {

// An inhibitor lock, released when this is destroyed.
class InhibitorHold {
 public:
  InhibitorHold() = default;
  explicit InhibitorHold(int fd) : fd_(fd) {}
  ~InhibitorHold();
  InhibitorHold(InhibitorHold&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InhibitorHold& operator=(InhibitorHold&& other) noexcept;
  InhibitorHold(const InhibitorHold&) = delete;
  InhibitorHold& operator=(const InhibitorHold&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

class SleepInhibitor {
 public:
  virtual ~SleepInhibitor() = default;
  // Blocks sleep and idle for `why`; an empty hold when nothing can block them.
  virtual InhibitorHold Inhibit(const std::string& why) = 0;
};

// org.freedesktop.login1.Manager.Inhibit on the system bus (sd-bus honours
// $DBUS_SYSTEM_BUS_ADDRESS); without a system bus or logind, an empty hold.
class LogindInhibitor final : public SleepInhibitor {
 public:
  InhibitorHold Inhibit(const std::string& why) override;
};

}  // namespace platform
