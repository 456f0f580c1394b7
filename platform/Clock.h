// SPDX-License-Identifier: GPL-3.0-or-later
// The current time, the local time zone and a steady count for intervals,
// behind one interface so that tests can set the time.
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::time_t Now() const = 0;
  // Seconds west of UTC for the current local time, daylight saving included
  // (minus tm_gmtoff), the sign convention of the C library's timezone value.
  virtual long TimeZoneSecondsWest() const = 0;
  // Milliseconds from an arbitrary start that never goes back (not the time of
  // day): for how long ago something happened.
  virtual std::int64_t SteadyMilliseconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::time_t Now() const override;
  long TimeZoneSecondsWest() const override;
  std::int64_t SteadyMilliseconds() const override;
};

}  // namespace platform
