// SPDX-License-Identifier: GPL-3.0-or-later
// A clock for tests: a set time and time zone, and a steady count that moves
// only when the test moves it.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/Clock.h"

namespace testing_support {

class FixedClock final : public platform::Clock {
 public:
  std::time_t Now() const override { return now; }
  long TimeZoneSecondsWest() const override { return secondsWest; }
  std::int64_t SteadyMilliseconds() const override { return steadyMilliseconds; }

  std::time_t now = 1'700'000'000;  // 14 November 2023
  long secondsWest = 0;
  std::int64_t steadyMilliseconds = 0;
};

}  // namespace testing_support
