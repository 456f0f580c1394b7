// An event loop for engine tests: counts the yields and the beeps, and can stand
// for a user who presses Cancel at the n-th yield (sets the given stop flag).
#pragma once

#include "platform/EventLoop.h"

namespace testing_support {

class CountingEventLoop final : public platform::EventLoop {
 public:
  void ProcessEvents() override {
    ++yields;
    if (stopFlag != nullptr && yields == stopAtYield) *stopFlag = true;
  }
  void Beep() override { ++beeps; }

  int yields = 0;
  int beeps = 0;
  bool* stopFlag = nullptr;
  int stopAtYield = 0;
};

}  // namespace testing_support
