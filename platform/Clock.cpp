// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <chrono>

namespace platform {

std::time_t SystemClock::Now() const {
  return std::time(nullptr);
}

long SystemClock::TimeZoneSecondsWest() const {
  std::time_t now = Now();
  std::tm local{};
  localtime_r(&now, &local);
  return -local.tm_gmtoff;
}

std::int64_t SystemClock::SteadyMilliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace platform
