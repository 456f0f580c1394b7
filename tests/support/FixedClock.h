// A clock for tests: a set time and time zone, and a sleep that only records.
#pragma once

#include <ctime>

#include "platform/Clock.h"

namespace testing_support {

class FixedClock final : public platform::Clock {
 public:
  std::time_t Now() const override { return now; }
  long TimeZoneSecondsWest() const override { return secondsWest; }
  void Sleep(int milliseconds) override { slept += milliseconds; }

  std::time_t now = 0;
  long secondsWest = 0;
  long slept = 0;
};

}  // namespace testing_support
