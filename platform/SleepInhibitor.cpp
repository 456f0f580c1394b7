// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SleepInhibitor.h"

#include <fcntl.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

namespace {

// logind answers at once; a system bus that does not must not hold the run.
constexpr std::uint64_t kCallTimeoutMicroseconds = 5'000'000;

// The lock's descriptor, owned by the caller; -1 when none was given.
int InhibitOn(sd_bus* bus, const std::string& why) {
  sd_bus_message* call = nullptr;
  sd_bus_message* reply = nullptr;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  int fd = -1;
  int lock = -1;
  if (sd_bus_message_new_method_call(bus, &call, "org.freedesktop.login1",
                                     "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                     "Inhibit") >= 0 &&
      sd_bus_message_append(call, "ssss", "sleep:idle", "Quillmere", why.c_str(), "block") >= 0 &&
      sd_bus_call(bus, call, kCallTimeoutMicroseconds, &error, &reply) >= 0 &&
      sd_bus_message_read(reply, "h", &fd) >= 0) {
    // The reply owns its descriptor; the lock lives on in a copy of it.
    lock = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  }
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
  sd_bus_message_unref(call);
  return lock;
}

}  // namespace

InhibitorHold::~InhibitorHold() {
  if (fd_ >= 0) close(fd_);
}

InhibitorHold& InhibitorHold::operator=(InhibitorHold&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

InhibitorHold LogindInhibitor::Inhibit(const std::string& why) {
  sd_bus* bus = nullptr;
  if (sd_bus_open_system(&bus) < 0) return InhibitorHold();
  const int lock = InhibitOn(bus, why);
  sd_bus_flush_close_unref(bus);
  return InhibitorHold(lock);
}

}  // namespace platform
