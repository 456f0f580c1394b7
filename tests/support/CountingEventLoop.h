// SPDX-License-Identifier: GPL-3.0-or-later
// An event loop for engine tests: counts the yields and the beeps, and runs a
// hook at each yield, where a test acts as the user or as another program would
// (press Cancel, delete a file).
#pragma once

#include <functional>

#include "platform/EventLoop.h"

namespace testing_support {

class CountingEventLoop final : public platform::EventLoop {
 public:
  void ProcessEvents() override {
    ++yields;
    if (onYield) onYield(yields);
  }
  void Beep() override { ++beeps; }

  int yields = 0;
  int beeps = 0;
  std::function<void(int yield)> onYield;
};

}  // namespace testing_support
