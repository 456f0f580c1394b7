// SPDX-License-Identifier: GPL-3.0-or-later
// A clock for tests: a set time and time zone, a steady count that moves only
// when the test moves it, and a sleep that never waits but records each wait
// (and can run a step of the test while "asleep").
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

#include "platform/Clock.h"

namespace testing_support {

class FixedClock final : public platform::Clock {
 public:
  std::time_t Now() const override { return now; }
  long TimeZoneSecondsWest() const override { return secondsWest; }
  std::int64_t SteadyMilliseconds() const override { return steadyMilliseconds; }
  void Sleep(int milliseconds) override {
    sleeps.push_back(milliseconds);
    if (duringSleep) duringSleep();
  }

  std::time_t now = 1'700'000'000;  // 14 November 2023
  long secondsWest = 0;
  std::int64_t steadyMilliseconds = 0;
  std::vector<int> sleeps;
  std::function<void()> duringSleep;
};

}  // namespace testing_support
